#pragma once

#include <QElapsedTimer>

#include <cstdio>
#include <string>

// A progress bar on a terminal, redrawn in place: "[#####-----] 120/500 photos, 1:05 left".
// Where the output is no terminal (a log, a pipe) it draws nothing, as a bar would only fill
// the log with lines.
class TerminalProgress {
public:
    explicit TerminalProgress(std::FILE* out);
    void Show(size_t done, size_t total);
    // Ends the bar's line.
    void Finish();

    // The bar's line for a count, given how long the done part took.
    static std::string Line(size_t done, size_t total, qint64 elapsedMs);

private:
    std::FILE* out_;
    bool terminal_;
    bool shown_ = false;
    QElapsedTimer clock_;
};
