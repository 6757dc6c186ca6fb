/*
 * Makes every work's pictures on a pool of threads and gathers the results in the works' order.
 * Each photo goes through MakeOne: it is described through the previous record, then its pictures
 * are linked or copied from the previous catalogue when that content was made before, and written
 * anew otherwise. Workers take indices from a shared counter. The calling thread waits on a
 * condition variable to report progress, so the callback runs only there.
 */
#include "PictureRun.h"

#include "PhotoFolder.h"
#include "WorkPictures.h"

#include <QThread>

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>

namespace {

namespace fs = std::filesystem;

const std::string kPhotoColumn(kColumnNames[size_t(TColumn::Photo)]);

fs::path PicturePath(const QString& folder, const TWorkPictureSize& picture,
                     const std::string& stem, std::string_view suffix)
{
    return fs::path(folder.toStdString()) / picture.Folder / (stem + std::string(suffix));
}

// The previous catalogue's pictures of a stem, linked (or, across file systems, copied) under
// the new one: its files are never changed in place, only replaced. False when any picture is
// missing or no plain file, so that the photo is made again.
bool TakePictures(const TPictureFolders& folders, const std::string& from, const std::string& to)
{
    constexpr std::array<std::string_view, 2> kSuffixes = {".jpg", "@2x.jpg"};
    for (const TWorkPictureSize& picture : kWorkPictureSizes) {
        for (const std::string_view suffix : kSuffixes) {
            const fs::path source = PicturePath(folders.Previous, picture, from, suffix);
            const fs::path target = PicturePath(folders.Target, picture, to, suffix);
            std::error_code error;
            const fs::file_type type = fs::symlink_status(source, error).type();
            // The plain .jpg must be there; only the @2x picture may be absent without failing.
            const bool single = suffix == kSuffixes[0];
            if (type == fs::file_type::not_found && !single)
                continue;
            // symlink_status does not follow links, so a link or a folder gives a type other than
            // regular and fails.
            if (type != fs::file_type::regular)
                return false;
            fs::create_directories(target.parent_path(), error);
            // A hard link shares the file without copying. If linking fails, e.g. across file
            // systems, a copy is tried, reusing the same error_code.
            fs::create_hard_link(source, target, error);
            if (error && !fs::copy_file(source, target, error))
                return false;
        }
    }
    return true;
}

struct TPhotoOutcome {
    std::optional<TLedgerPhoto> Photo;
    std::optional<TTableFault> Fault;
    bool Reused = false;
};

TPhotoOutcome MakeOne(const TTableWork& work, const std::string& stem,
                      const TPictureFolders& folders, const PhotoLedger& previous)
{
    const QString path = PhotoPath(folders.Photos, work);
    std::optional<TLedgerPhoto> photo = previous.Describe(path, work.Photo);
    if (!photo)
        return {{}, TTableFault{work.Line, kPhotoColumn, "The photo cannot be read."}, false};
    photo->Stem = stem;
    const std::optional<std::string> madeBefore = previous.StemOf(photo->Hash);
    // If any earlier picture cannot be taken, the photo is made anew rather than failing.
    if (madeBefore && TakePictures(folders, *madeBefore, stem))
        return {std::move(photo), {}, true};
    // A failure text from WriteWorkPictures becomes the photo's fault; none means the pictures
    // were written.
    if (std::optional<std::string> failure = WriteWorkPictures(path, folders.Target, stem))
        return {{}, TTableFault{work.Line, kPhotoColumn, std::move(*failure)}, false};
    return {std::move(photo), {}, false};
}

} // namespace

TPictureRun MakePictures(std::span<const TTableWork> works, std::span<const std::string> stems,
                         const TPictureFolders& folders, const PhotoLedger& previous,
                         const TPhotoProgress& progress)
{
    std::vector<TPhotoOutcome> outcomes(works.size());
    std::atomic<size_t> next = 0;
    size_t done = 0;
    std::mutex doneLock;
    std::condition_variable oneDone;
    const auto work = [&] {
        // Each fetch-and-increment hands out a distinct index, so each work is made once and each
        // slot of outcomes is written by one thread only.
        for (size_t i = next++; i < works.size(); i = next++) {
            outcomes[i] = MakeOne(works[i], stems[i], folders, previous);
            // done is changed and notified under doneLock, so the waiting thread cannot miss an
            // increment.
            const std::lock_guard lock(doneLock);
            ++done;
            oneDone.notify_one();
        }
    };
    {
        // There are never more threads than works; with no works none start, and the wait loop is
        // skipped.
        const size_t threads = std::min(works.size(), size_t(QThread::idealThreadCount()));
        std::vector<std::jthread> workers;
        for (size_t t = 0; t < threads; ++t)
            workers.emplace_back(work);
        std::unique_lock lock(doneLock);
        for (size_t told = 0; told < works.size();) {
            // Several photos may finish between wakes. told jumps to the current done, so progress
            // can skip numbers but always ends at the total.
            oneDone.wait(lock, [&] { return done != told; });
            told = done;
            // The lock is released during the callback, so workers are not held up by it.
            lock.unlock();
            progress(told, works.size());
            lock.lock();
        }
    }
    // The jthreads joined when the block above ended, so every outcome is final here.
    TPictureRun run;
    for (TPhotoOutcome& outcome : outcomes) {
        if (outcome.Fault) {
            run.Faults.push_back(std::move(*outcome.Fault));
            continue;
        }
        // MakeOne sets either a photo or a fault, so an outcome without a fault always has a
        // photo.
        run.Photos.push_back(std::move(*outcome.Photo));
        ++(outcome.Reused ? run.Reused : run.Made);
    }
    return run;
}
