#pragma once

#include "PhotoLedger.h"
#include "WorkTable.h"

#include <QString>

#include <functional>
#include <span>
#include <string>
#include <vector>

// Told how many of the photos are done, from every thread's progress, on the caller's thread.
using TPhotoProgress = std::function<void(size_t done, size_t total)>;

// Where a run's pictures come from and go: the photo folder, the catalogue made last time with
// its record (whose pictures are taken where the photo is the same), and the folder being made.
struct TPictureFolders {
    QString Photos;
    QString Previous;
    QString Target;
};

struct TPictureRun {
    std::vector<TLedgerPhoto> Photos; // by the works' order, for the next run's record
    std::vector<TTableFault> Faults;  // photos that could not be read or made into pictures
    size_t Made = 0;
    size_t Reused = 0;
};

// The pictures of every work, photos in parallel, one to each core: a photo whose content the
// previous catalogue was made from has its pictures copied from there, any other is made anew.
TPictureRun MakePictures(std::span<const TTableWork> works, std::span<const std::string> stems,
                         const TPictureFolders& folders, const PhotoLedger& previous,
                         const TPhotoProgress& progress);
