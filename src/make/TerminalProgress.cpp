#include "TerminalProgress.h"

#include <unistd.h>

namespace {

constexpr size_t kBarWidth = 30;
constexpr qint64 kMsPerSecond = 1000;
constexpr qint64 kSecondsPerMinute = 60;

std::string Duration(qint64 seconds)
{
    const qint64 rest = seconds % kSecondsPerMinute;
    return std::to_string(seconds / kSecondsPerMinute) + (rest < 10 ? ":0" : ":") +
           std::to_string(rest);
}

} // namespace

TerminalProgress::TerminalProgress(std::FILE* out) : out_(out), terminal_(isatty(fileno(out)))
{
    clock_.start();
}

std::string TerminalProgress::Line(size_t done, size_t total, qint64 elapsedMs)
{
    const size_t filled = total == 0 ? kBarWidth : done * kBarWidth / total;
    std::string line = '[' + std::string(filled, '#') + std::string(kBarWidth - filled, '-') +
                       "] " + std::to_string(done) + '/' + std::to_string(total) + " photos";
    // Until a photo is done there is nothing to reckon the rest by.
    if (done > 0 && done < total) {
        const qint64 leftMs = elapsedMs * qint64(total - done) / qint64(done);
        line += ", " + Duration((leftMs + kMsPerSecond - 1) / kMsPerSecond) + " left";
    }
    return line;
}

void TerminalProgress::Show(size_t done, size_t total)
{
    if (!terminal_)
        return;
    // The line is cleared to its end, as a shorter one would leave the longer one's tail.
    std::fprintf(out_, "\r%s\033[K", Line(done, total, clock_.elapsed()).c_str());
    std::fflush(out_);
    shown_ = true;
}

void TerminalProgress::Finish()
{
    if (shown_)
        std::fputc('\n', out_);
}
