/*
 * Checks, through two tables of cases, how ReadCommandLine turns the arguments and the
 * VELMORA_VERBOSE variable into a run mode, a folder, a diagnostics level and a refused argument,
 * and how ChoosePlatform picks a windowing platform from a session's environment. Each row carries
 * its own expected result, and its name becomes the test's name. The command-line test sets or
 * clears the variable before every read and clears it right after, so one row's setting never
 * reaches another row or test.
 */
#include "CommandLine.h"

#include "PlatformChoice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One case: the arguments that follow the program's name, the variable's value or nullptr to clear
// it, and the four results the read must give.
struct CommandLineCase {
    const char* name;
    std::vector<const char*> arguments; // after the program's name
    const char* verboseVariable;        // nullptr: not set
    TRunMode mode;
    const char* folder;
    TDiagnostics diagnostics;
    // Stays empty unless the read refuses something; only the rows that expect TRunMode::Refused
    // fill it.
    const char* refused = "";
};

class CommandLine : public testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLine, IsReadAsTheUserMeantIt)
{
    const CommandLineCase& row = GetParam();
    // The variable must be settled before the read, because "1" alone makes a viewer verbose while
    // "0" leaves it quiet.
    if (row.verboseVariable)
        qputenv("VELMORA_VERBOSE", row.verboseVariable);
    else
        qunsetenv("VELMORA_VERBOSE");
    // argv[0] holds the program's name as it would from main, so the row's arguments start at
    // index 1 and argc counts the name too.
    std::vector<const char*> argv{"velmora"};
    argv.insert(argv.end(), row.arguments.begin(), row.arguments.end());

    const TCommandLine line = ReadCommandLine(static_cast<int>(argv.size()), argv.data());
    // Cleared straight after the read, before any expectation, so later tests start without the
    // variable.
    qunsetenv("VELMORA_VERBOSE");
    EXPECT_EQ(line.Mode, row.mode);
    EXPECT_EQ(line.Folder, QString::fromUtf8(row.folder));
    EXPECT_EQ(line.Diagnostics, row.diagnostics);
    EXPECT_EQ(line.Refused, QString::fromUtf8(row.refused));
}

// The rows pin the reading rules: --verbose counts wherever it stands, and an argument that
// follows --check is its folder only when it is no option. --help wins over anything after it, but
// an unknown option met first refuses the line by its name. A second folder is refused while the
// first is kept.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandLine,
    testing::Values(
        CommandLineCase{
            "NothingIsTheQuietViewer", {}, nullptr, TRunMode::Viewer, "", TDiagnostics::Quiet},
        CommandLineCase{"CheckOfTheFolderBesideIt",
                        {"--check"},
                        nullptr,
                        TRunMode::Check,
                        "",
                        TDiagnostics::Quiet},
        CommandLineCase{"CheckOfAFolder",
                        {"--check", "/srv/catalogue"},
                        nullptr,
                        TRunMode::Check,
                        "/srv/catalogue",
                        TDiagnostics::Quiet},
        CommandLineCase{"VerboseAfterTheFolder",
                        {"--check", "/srv/c", "--verbose"},
                        nullptr,
                        TRunMode::Check,
                        "/srv/c",
                        TDiagnostics::Verbose},
        CommandLineCase{"VerboseBeforeTheCheckIsNoFolder",
                        {"--verbose", "--check"},
                        nullptr,
                        TRunMode::Check,
                        "",
                        TDiagnostics::Verbose},
        CommandLineCase{
            "VerboseViewer", {"--verbose"}, nullptr, TRunMode::Viewer, "", TDiagnostics::Verbose},
        CommandLineCase{
            "VariableAsksForDiagnostics", {}, "1", TRunMode::Viewer, "", TDiagnostics::Verbose},
        CommandLineCase{
            "VariableAtNoughtDoesNot", {}, "0", TRunMode::Viewer, "", TDiagnostics::Quiet},
        CommandLineCase{"HelpWinsOverWhatFollows",
                        {"--check", "--help", "--bogus"},
                        nullptr,
                        TRunMode::Help,
                        "",
                        TDiagnostics::Quiet},
        CommandLineCase{
            "Version", {"--version"}, nullptr, TRunMode::Version, "", TDiagnostics::Quiet},
        CommandLineCase{"AnUnknownOptionIsRefusedByName",
                        {"--bogus", "--help"},
                        nullptr,
                        TRunMode::Refused,
                        "",
                        TDiagnostics::Quiet,
                        "--bogus"},
        CommandLineCase{"AViewerOfAFolder",
                        {"/srv/c", "--verbose"},
                        nullptr,
                        TRunMode::Viewer,
                        "/srv/c",
                        TDiagnostics::Verbose},
        CommandLineCase{"AViewerTakesOneFolder",
                        {"/srv/c", "/srv/d"},
                        nullptr,
                        TRunMode::Refused,
                        "/srv/c",
                        TDiagnostics::Quiet,
                        "/srv/d"},
        CommandLineCase{"ACheckTakesOneFolder",
                        {"--check", "/srv/c", "/srv/d"},
                        nullptr,
                        TRunMode::Refused,
                        "/srv/c",
                        TDiagnostics::Quiet,
                        "/srv/d"}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

// One case: a session whose fields are set by designated initialisers, with every field a row
// leaves out at its default, and the platform it must give.
struct PlatformCase {
    const char* name;
    TSessionEnvironment session;
    TPlatform platform;
};

class Platform : public testing::TestWithParam<PlatformCase> {};

TEST_P(Platform, IsOneWhereTheViewerPlacesItsWindowsWhereverTheSessionHasOne)
{
    // The session is passed in as a value, so no row needs to change the real environment.
    EXPECT_EQ(ChoosePlatform(GetParam().session), GetParam().platform);
}

// The rows show that a Wayland session, known by its display or by its session type alone, runs on
// X11 whenever an X11 display exists and natively without one, and that a platform the user has
// named wins over every display.
INSTANTIATE_TEST_SUITE_P(
    Table, Platform,
    testing::Values(
        PlatformCase{"AnX11Session", {.X11Display = ":0"}, TPlatform::X11},
        PlatformCase{"AWaylandSessionWithXWayland",
                     {.WaylandDisplay = "wayland-0", .X11Display = ":0"},
                     TPlatform::X11OnWayland},
        PlatformCase{
            "AWaylandSessionWithoutXWayland", {.WaylandDisplay = "wayland-0"}, TPlatform::Wayland},
        PlatformCase{"AWaylandSessionByItsTypeAlone",
                     {.SessionType = "wayland", .X11Display = ":1"},
                     TPlatform::X11OnWayland},
        PlatformCase{"TheUsersOwnChoiceStands",
                     {.QtPlatform = "wayland", .WaylandDisplay = "wayland-0", .X11Display = ":0"},
                     TPlatform::AsTheUserSays}),
    [](const testing::TestParamInfo<PlatformCase>& paramInfo) { return paramInfo.param.name; });

} // namespace
