/*
 * Makes a catalogue from a photo folder and a CSV table. MakeCatalogue makes the paths absolute,
 * checks that Out may be replaced, and reads and matches the table, stopping on any fault before
 * it writes anything. It then has MakeInto write everything into a staging folder beside Out, and
 * commits that folder only while the outcome stays Ok. MakeInto writes the texts, settings,
 * picture folders and skin first. It then makes the pictures, reusing those that Out's ledger
 * records, and writes the new ledger last.
 */
#include "CatalogueMaker.h"

#include "CatalogueFiles.h"
#include "ContentFolder.h"
#include "ContentPath.h"
#include "DefaultSettings.h"
#include "FolderContains.h"
#include "PhotoFolder.h"
#include "RegularFile.h"
#include "SkinCopy.h"
#include "StagingFolder.h"
#include "WorkPictures.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

constexpr char16_t kSettingsFile[] = u"settings.ini";
constexpr std::string_view kPicturesNote = "The pictures of this catalogue are photographs of "
                                           "the works.";

// The table and the settings are plain files, far smaller than this.
constexpr qint64 kMostTextBytes = 64LL * 1024 * 1024;

std::string Quoted(const QString& path)
{
    return '"' + path.toStdString() + '"';
}

// Whether the run may replace Out: replacing a folder deletes what is in it.
std::vector<std::string> FolderProblems(const TMakeRequest& request)
{
    std::vector<std::string> problems;
    const QFileInfo out(request.Out);
    // A missing Out has no canonical path, so its absolute path stands in for the containment
    // checks below.
    const QString realOut = out.exists() ? out.canonicalFilePath() : out.absoluteFilePath();
    // Only the first of these three applies: a link, a file, or a non-empty folder lacking the
    // photo ledger that a made catalogue holds.
    if (out.isSymLink())
        problems.push_back(Quoted(request.Out) + " is a link; name the folder itself.");
    else if (out.exists() && !out.isDir())
        problems.push_back(Quoted(request.Out) + " is a file, not a folder.");
    else if (out.exists() &&
             !QDir(request.Out)
                  .isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System) &&
             !QFileInfo::exists(ContentPath::Join(request.Out, PhotoLedger::kFileName)))
        problems.push_back(Quoted(request.Out) +
                           " holds files that are no catalogue velmora-make made; name a new or "
                           "empty folder.");
    // Canonical paths resolve links, so a photo folder or table reached through a link into Out is
    // still caught.
    const QString realPhotos = QFileInfo(request.Photos).canonicalFilePath();
    const QString realTable = QFileInfo(request.Table).canonicalFilePath();
    if (FolderContains(request.Out, realPhotos) || FolderContains(request.Out, realTable))
        problems.push_back("The photos and the table may not lie inside " + Quoted(request.Out) +
                           ", which the run replaces.");
    // Out's parent is checked too, because the staging folder is made beside Out and would then
    // lie in the photo folder.
    if (FolderContains(request.Photos, realOut) ||
        FolderContains(request.Photos, QFileInfo(realOut).absolutePath()))
        problems.push_back("The catalogue may not lie inside the photo folder: its pictures "
                           "would be taken for photos.");
    return problems;
}

// The table's works, each checked, and each photo matched; the faults of all of it.
TWorkTable ReadTable(const TMakeRequest& request, std::vector<std::string>& problems)
{
    // The table is read up to kMostTextBytes; a failed read is reported and gives an empty table.
    const RegularFile::TRead read =
        RegularFile::Read(request.Table, kMostTextBytes, TFolderOwner::User);
    if (!read.Ok()) {
        problems.push_back("Cannot read the table " + Quoted(request.Table) + ": " +
                           RegularFile::Reason(read.Failure).toStdString());
        return {};
    }
    TWorkTable table = ReadWorkTable(std::string_view(read.Bytes.constData(), read.Bytes.size()));
    // The photo-matching faults join the table's own, so every fault comes back from one run.
    std::ranges::move(MatchPhotos(request.Photos, table.Works), std::back_inserter(table.Faults));
    return table;
}

// The user's settings from the previous catalogue, else every switch on. A link in their place
// is not followed: what it leads to is not theirs to carry into the catalogue.
void WriteSettings(ContentFolder& folder, const QString& previous)
{
    // previous is Out, whose settings are read from the previous catalogue before the staging
    // folder takes its place.
    const QString kept = ContentPath::Join(previous, kSettingsFile);
    // A link or any failed read falls through to the default settings.
    if (!QFileInfo(kept).isSymLink()) {
        const RegularFile::TRead read = RegularFile::Read(kept, kMostTextBytes, TFolderOwner::User);
        if (read.Ok()) {
            folder.WriteBytes(kSettingsFile,
                              std::string_view(read.Bytes.constData(), read.Bytes.size()));
            return;
        }
    }
    folder.WriteText(kSettingsFile, DefaultSettingsText());
}

// Everything but the pictures: the catalogue's own files, the settings, and the skin and pages
// every catalogue shares.
QString WriteTexts(const TMakeRequest& request, std::span<const TTableWork> works,
                   const TCataloguePlan& plan, ContentFolder& folder)
{
    WriteCatalogueFiles(folder, works, plan, kPicturesNote);
    WriteSettings(folder, request.Out);
    // Failures gathers every failed write so far, so an empty string means every text was written.
    return folder.Failures();
}

void MakeInto(const TMakeRequest& request, const TWorkTable& table, const QString& target,
              const TPhotoProgress& progress, TMakeOutcome& outcome)
{
    ContentFolder folder(target);
    const TCataloguePlan plan = PlanCatalogue(table.Works);
    if (const QString failures = WriteTexts(request, table.Works, plan, folder);
        !failures.isEmpty())
        outcome.Problems.push_back("Cannot write into the catalogue:\n" + failures.toStdString());
    // A failure to make a picture folder shows only in folder.Failures, which is checked after the
    // pictures.
    for (const TWorkPictureSize& picture : kWorkPictureSizes)
        folder.MakeFolder(QString::fromLatin1(picture.Folder));
    if (auto failure = CopySkin(request.Shared, target))
        outcome.Problems.push_back(std::move(*failure));
    // Pictures are not started once the texts or the skin have failed.
    if (!outcome.Ok())
        return;
    // The previous ledger is read from Out, not from the staging target, so pictures that Out
    // already has can be reused.
    TPictureRun run = MakePictures(table.Works, plan.Stems, {request.Photos, request.Out, target},
                                   PhotoLedger::Read(request.Out), progress);
    outcome.Faults = std::move(run.Faults);
    outcome.Made = run.Made;
    outcome.Reused = run.Reused;
    // The ledger is written after the pictures, from the photos this run used.
    const QByteArray ledger = PhotoLedger(std::move(run.Photos)).Text();
    folder.WriteBytes(PhotoLedger::kFileName, std::string_view(ledger.constData(), ledger.size()));
    // Any text failure has already returned, so failures here come from the picture folders or the
    // ledger; several paths are joined by newlines inside the quotes.
    if (!folder.Failures().isEmpty())
        outcome.Problems.push_back("Cannot write \"" + folder.Failures().trimmed().toStdString() +
                                   "\" into the catalogue.");
}

} // namespace

TMakeOutcome MakeCatalogue(const TMakeRequest& given, const TPhotoProgress& progress)
{
    // "out/" would name a folder with no name of its own to stage beside.
    const auto absolute = [](const QString& path) {
        // cleanPath drops a trailing slash, so Out keeps a name and a parent for the staging
        // folder.
        return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    };
    const TMakeRequest request{absolute(given.Photos), absolute(given.Table), absolute(given.Out),
                               given.Shared};
    TMakeOutcome outcome;
    // Folder problems and table faults are both gathered before the check, so the user sees all of
    // them at once.
    outcome.Problems = FolderProblems(request);
    TWorkTable table = ReadTable(request, outcome.Problems);
    outcome.Faults = std::move(table.Faults);
    outcome.Works = table.Works.size();
    if (!outcome.Ok())
        return outcome;
    // Staging begins only after every check has passed, so a rejected request writes nothing.
    StagingFolder staging(request.Out);
    if (auto failure = staging.Begin()) {
        outcome.Problems.push_back(std::move(*failure));
        return outcome;
    }
    MakeInto(request, table, staging.Path(), progress, outcome);
    // A staging folder with any fault or problem is never committed, leaving Out as it was.
    if (!outcome.Ok())
        return outcome;
    if (auto failure = staging.Commit())
        outcome.Problems.push_back(std::move(*failure));
    return outcome;
}
