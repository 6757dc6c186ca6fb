/*
 * Turns the command-line arguments into a mode and paths, then runs that mode. Making a catalogue
 * reports faults, problems and counts to err; writing a blank or exported table goes to out; help
 * prints the usage. ParseMakeCommand comes first, and anything it refuses comes back as Refused,
 * which RunMakeCommand answers with the usage on err and status 2.
 */
#include "MakeCommand.h"

#include "CatalogueMaker.h"
#include "ContentPath.h"
#include "PhotoFolder.h"
#include "TableExport.h"
#include "TerminalProgress.h"

#include <QFileInfo>

#include <cstdio>

namespace {

// The exit statuses the program returns.
enum TExitStatus { kDone = 0, kFailed = 1, kRefused = 2 };

constexpr char kUsage[] =
    "Usage: velmora-make PHOTOS TABLE OUT\n"
    "       velmora-make --table PHOTOS > TABLE\n"
    "       velmora-make --export CONTENT > TABLE\n"
    "\n"
    "Makes a Velmora catalogue in the folder OUT from a folder of photos (JPEG, PNG, WebP,\n"
    "HEIC) and a table of their works: a CSV file, as a spreadsheet saves it, with a row for\n"
    "each photo. OUT is replaced only when the whole catalogue is made; the settings in it are\n"
    "kept, and only photos that are new or changed are made again.\n"
    "\n"
    "  --table PHOTOS    write a table with a row for every photo of the folder, to fill in\n"
    "  --export CONTENT  write the table of an existing catalogue, to start from\n"
    "  --help            show this help\n";

struct TOption {
    QLatin1StringView Name;
    TMakeMode Mode;
};
// Options are matched only as the first argument: --table and --export need exactly one folder
// after them, and --help needs nothing.
constexpr std::array<TOption, 3> kOptions = {{
    {QLatin1StringView("--table"), TMakeMode::Table},
    {QLatin1StringView("--export"), TMakeMode::Export},
    {QLatin1StringView("--help"), TMakeMode::Help},
}};

constexpr qsizetype kMakePaths = 3;

QString FaultText(const QString& table, const TTableFault& fault)
{
    QString text = table + u':';
    if (fault.Line > 0)
        text += QString::number(fault.Line) + u':';
    if (!fault.Column.empty())
        text += u' ' + QString::fromStdString(fault.Column) + u':';
    return text + u' ' + QString::fromStdString(fault.What);
}

// paths is taken as PHOTOS, TABLE and OUT, in that order, as ParseMakeCommand left them.
int Make(const QStringList& paths, const QString& shared, QTextStream& err)
{
    const TMakeRequest request{paths[0], paths[1], paths[2], shared};
    TerminalProgress progress(stderr);
    const TMakeOutcome outcome =
        MakeCatalogue(request, [&](size_t done, size_t total) { progress.Show(done, total); });
    // The progress display is finished first, so the fault lines start after it on stderr.
    progress.Finish();
    for (const TTableFault& fault : outcome.Faults)
        err << FaultText(request.Table, fault) << '\n';
    for (const std::string& problem : outcome.Problems)
        err << "velmora-make: " << QString::fromStdString(problem) << '\n';
    // When the outcome is not Ok, nothing was written to OUT, as the message tells the user.
    if (!outcome.Ok()) {
        err << "Nothing was written.\n";
        return kFailed;
    }
    err << outcome.Works << " works in " << request.Out << ": " << outcome.Made
        << " made from their photos, " << outcome.Reused << " as the catalogue had them.\n";
    return kDone;
}

int WriteTable(TMakeMode mode, const QString& folder, QTextStream& out, QTextStream& err)
{
    if (!QFileInfo(folder).isDir()) {
        err << "velmora-make: " << folder << " is no folder.\n";
        return kFailed;
    }
    // An export needs a catalogue, recognised by its ini file. A blank table needs only a folder;
    // a folder with no photos gives just the header row.
    if (mode == TMakeMode::Export &&
        !QFileInfo::exists(ContentPath::Join(folder, u"velmora.ini"))) {
        err << "velmora-make: " << folder << " is no catalogue: it has no velmora.ini.\n";
        return kFailed;
    }
    const std::string table = mode == TMakeMode::Table ? BlankTable(folder) : ExportTable(folder);
    out << QString::fromStdString(table);
    return kDone;
}

} // namespace

TMakeCommand ParseMakeCommand(const QStringList& arguments)
{
    for (const TOption& option : kOptions) {
        if (arguments.isEmpty() || arguments.first() != option.Name)
            continue;
        const bool takesFolder = option.Mode != TMakeMode::Help;
        // A wrong count after an option refuses the command rather than trying the three-path
        // form; e.g. "--table" alone is Refused.
        if (arguments.size() != (takesFolder ? 2 : 1))
            return {};
        return {option.Mode, arguments.mid(1)};
    }
    // Without an option there must be exactly three paths, and a first argument starting with '-'
    // is an unknown option, not a path.
    if (arguments.size() != kMakePaths || arguments.first().startsWith(u'-'))
        return {};
    return {TMakeMode::Make, arguments};
}

int RunMakeCommand(const TMakeCommand& command, const QString& sharedContent, QTextStream& out,
                   QTextStream& err)
{
    switch (command.Mode) {
    case TMakeMode::Make:
        return Make(command.Paths, sharedContent, err);
    case TMakeMode::Table:
    case TMakeMode::Export:
        return WriteTable(command.Mode, command.Paths.first(), out, err);
    case TMakeMode::Help:
        out << kUsage;
        return kDone;
    // Refused falls through to the usage on err.
    case TMakeMode::Refused:
        break;
    }
    err << kUsage;
    return kRefused;
}
