#pragma once

#include "PictureRun.h"
#include "WorkTable.h"

#include <QString>

#include <string>
#include <vector>

// What a catalogue is made from and where it goes.
struct TMakeRequest {
    QString Photos; // the folder of photos
    QString Table;  // the CSV file of their works
    QString Out;    // the catalogue, made or replaced
    QString Shared; // the content whose skin and pages every catalogue shares
};

struct TMakeOutcome {
    // Faults of the table and its photos, all at once; with any, nothing was written.
    std::vector<TTableFault> Faults;
    // What stopped the run otherwise (a folder that cannot be used or written), in words.
    std::vector<std::string> Problems;
    size_t Works = 0;
    size_t Made = 0;   // works whose pictures were made from their photo
    size_t Reused = 0; // works whose pictures the previous catalogue had
    bool Ok() const { return Faults.empty() && Problems.empty(); }
};

// Makes the catalogue of a table's works in a folder beside Out, and puts it in Out's place
// only when all of it is written, so that any failure leaves Out as it was. The settings a user
// has in Out are kept; a photo whose content Out's pictures were made from is not made again.
// Out must be new, empty or a catalogue made this way: anything else might be someone's files.
TMakeOutcome MakeCatalogue(const TMakeRequest& request, const TPhotoProgress& progress);
