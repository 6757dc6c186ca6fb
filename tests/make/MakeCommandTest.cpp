/*
 * ParseMakeCommand turns the arguments into a mode and paths. Three paths make a catalogue,
 * --table and --export each take one folder, --help asks for help, and anything else is refused.
 * TerminalProgress::Line draws a 30-cell bar and, once a photo is done, the time left.
 */
#include "MakeCommand.h"

#include "TerminalProgress.h"

#include <gtest/gtest.h>

namespace {

struct CommandCase {
    const char* name;
    QStringList arguments;
    TMakeMode mode;
};

class MakeCommandLine : public testing::TestWithParam<CommandCase> {};

TEST_P(MakeCommandLine, IsReadAsItsMode)
{
    const TMakeCommand command = ParseMakeCommand(GetParam().arguments);
    EXPECT_EQ(command.Mode, GetParam().mode);
    // Refused and Help carry no paths to check. For every other mode, the last path must be the
    // last argument.
    if (command.Mode != TMakeMode::Refused && command.Mode != TMakeMode::Help) {
        EXPECT_EQ(command.Paths.last(), GetParam().arguments.last());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, MakeCommandLine,
    testing::Values(CommandCase{"ThreeFolders", {"photos", "table.csv", "out"}, TMakeMode::Make},
                    CommandCase{"TwoFolders", {"photos", "table.csv"}, TMakeMode::Refused},
                    CommandCase{"AnUnknownOption", {"-x", "table.csv", "out"}, TMakeMode::Refused},
                    CommandCase{"Table", {"--table", "photos"}, TMakeMode::Table},
                    CommandCase{"TableWithoutItsFolder", {"--table"}, TMakeMode::Refused},
                    CommandCase{"Export", {"--export", "content"}, TMakeMode::Export},
                    CommandCase{"ExportOfTwo", {"--export", "a", "b"}, TMakeMode::Refused},
                    CommandCase{"Help", {"--help"}, TMakeMode::Help},
                    CommandCase{"Nothing", {}, TMakeMode::Refused}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST(TerminalProgress, TheBarCountsThePhotosAndReckonsTheTimeLeftOnceOneIsDone)
{
    struct {
        size_t done;
        qint64 elapsedMs;
        std::string line;
    } const rows[] = {
        {0, 0, "[------------------------------] 0/10 photos"},
        {1, 1500, "[###---------------------------] 1/10 photos, 0:14 left"},
        {5, 40000, "[###############---------------] 5/10 photos, 0:40 left"},
        {10, 80000, "[##############################] 10/10 photos"},
    };
    // With 1 of 10 done after 1500 ms, 9 photos at 1500 ms each leave 13.5 s, shown as 0:14. Each
    // photo fills 3 of the 30 cells, so 5 done fill 15. No estimate is shown at 0 done or at 10 of
    // 10.
    for (const auto& row : rows)
        EXPECT_EQ(TerminalProgress::Line(row.done, 10, row.elapsedMs), row.line);
}

} // namespace
