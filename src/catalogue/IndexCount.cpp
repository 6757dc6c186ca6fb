/*
 * Reads one count from the catalogue index, and tells the content checker when the stored text is
 * not a number or is negative.
 */
#include "IndexCount.h"

#include "ContentProblems.h"
#include "ProfileFile.h"

#include <optional>

int ReadIndexCount(const ProfileFile& index, std::string_view section, std::string_view key)
{
    const std::string text = index.ReadString(section, key, "");
    const std::optional<int> count = ParseInteger(text);
    const auto where = [&] { return index.Place(section, key); };
    // Empty text, whether the key is missing or blank, gives 0 without a report; a negative count
    // is reported but still returned as it is.
    if (!text.empty() && !count)
        ContentProblems::Report(index.Path(), where(), QStringLiteral("Not a number."));
    else if (count && *count < 0)
        ContentProblems::Report(index.Path(), where(),
                                QStringLiteral("A negative count, %1.").arg(*count));
    return count.value_or(0);
}
