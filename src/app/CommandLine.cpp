/*
 * Turns the process's arguments and two environment variables into one TCommandLine, and gives the
 * text that --help prints. The environment is read first, so it can only switch the verbose
 * diagnostics and the quick splash on, and an argument can then add verbosity but never remove it.
 * The arguments are then scanned left to right, each one setting the mode, the diagnostics or the
 * folder, until one is refused.
 */
#include "CommandLine.h"

#include <QtGlobal>

#include <string_view>

namespace {

constexpr std::string_view kCheckOption = "--check";
constexpr std::string_view kVerboseOption = "--verbose";
constexpr std::string_view kHelpOption = "--help";
constexpr std::string_view kShortHelpOption = "-h";
constexpr std::string_view kVersionOption = "--version";
constexpr const char* kVerboseVariable = "VELMORA_VERBOSE";
constexpr const char* kQuickSplashVariable = "VELMORA_TEST_QUICK_SPLASH";

} // namespace

TCommandLine ReadCommandLine(int argc, const char* const argv[])
{
    TCommandLine line;
    // qEnvironmentVariableIntValue gives 0 for a variable that is unset or not a number, so only a
    // nonzero number such as 1 counts.
    if (qEnvironmentVariableIntValue(kVerboseVariable) != 0)
        line.Diagnostics = TDiagnostics::Verbose;
    if (qEnvironmentVariableIntValue(kQuickSplashVariable) != 0)
        line.SplashPace = TSplashPace::Quick;
    // The first refusal, or the first request to tell, wins over everything after it.
    for (int i = 1; i < argc && line.Mode != TRunMode::Refused; ++i) {
        const std::string_view argument = argv[i];
        if (argument == kVerboseOption)
            line.Diagnostics = TDiagnostics::Verbose;
        else if (argument == kHelpOption || argument == kShortHelpOption)
            line.Mode = TRunMode::Help;
        else if (argument == kVersionOption)
            line.Mode = TRunMode::Version;
        else if (line.Mode == TRunMode::Help || line.Mode == TRunMode::Version)
            continue;
        else if (argument == kCheckOption)
            line.Mode = TRunMode::Check;
        else if (line.Folder.isEmpty() && !argument.starts_with('-'))
            line.Folder = QString::fromLocal8Bit(argv[i]);
        else {
            line.Mode = TRunMode::Refused;
            // Kept as given, in the local 8-bit encoding, so the refusal message can quote it
            // back.
            line.Refused = QString::fromLocal8Bit(argv[i]);
        }
    }
    return line;
}

QString UsageText()
{
    return QStringLiteral(
        "Usage: velmora [FOLDER] [--verbose]\n"
        "       velmora --check [FOLDER] [--verbose]\n"
        "\n"
        "Shows the catalogue of manicure designs in FOLDER, or beside the program when none is\n"
        "given, such as one velmora-make made; or checks a catalogue's folder and says what is\n"
        "wrong in it, without showing a window.\n"
        "\n"
        "  --check      check the content folder and exit: 0 when it is sound\n"
        "  --verbose    write the program's diagnostics to the terminal\n"
        "  -h, --help   show this text and exit\n"
        "  --version    show the program's version and exit\n");
}
