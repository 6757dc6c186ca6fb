/*
 * Reads the catalogue's authors from the index's "authors" section, whose count, idN and nameN
 * keys are numbered from 1. Each author is checked as it is read, and a faulty one is reported to
 * the content checker and left out, while reading goes on with the next. A catalogue without that
 * section gets the built-in table instead, which is taken as it stands, without these checks.
 */
#include "CatalogueAuthors.h"

#include "ContentProblems.h"
#include "IndexCount.h"
#include "ProfileFile.h"
#include "TVelmoraData.h"

#include <algorithm>
#include <optional>

namespace {

constexpr std::string_view kSection = "authors";
// Ids become the start of file names: short, and nothing a path could do more with.
constexpr size_t kLongestId = 32;

bool IsIdCharacter(char c)
{
    // Only ASCII small letters and digits pass; capitals, '.', '-', '/' and '\\' all fail, so no
    // id can hold a path step such as "..".
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

std::optional<QString> IdProblem(std::string_view id)
{
    // The same message covers all three failures: an empty id, one of 33 or more characters, or
    // one with any other character.
    if (id.empty() || id.size() > kLongestId || !std::ranges::all_of(id, IsIdCharacter))
        return QStringLiteral("An author's id is 1 to %1 small letters a to z and digits.")
            .arg(kLongestId);
    return std::nullopt;
}

std::vector<TCatalogueAuthor> BuiltInAuthors()
{
    std::vector<TCatalogueAuthor> authors;
    for (const TAuthor& author : kAuthors)
        authors.push_back({std::string(author.Id), std::string(author.Name)});
    return authors;
}

// The count, told to the checker where the section has none: it would name no author.
int AuthorCount(const ProfileFile& index)
{
    // The missing count is only reported here; ReadIndexCount still decides how many ids are
    // tried.
    if (!index.Has(kSection, "count"))
        ContentProblems::Report(index.Path(), index.Place(kSection, "count"),
                                QStringLiteral("The authors have no count."));
    return ReadIndexCount(index, kSection, "count");
}

} // namespace

std::vector<TCatalogueAuthor> ReadAuthors(const ProfileFile& index)
{
    if (!index.HasSection(kSection))
        return BuiltInAuthors();
    std::vector<TCatalogueAuthor> authors;
    const int count = AuthorCount(index);
    // For example, with count 3 but only id1 and id2 present, two authors are read, the third id
    // is reported at the count's line, and the loop stops there.
    for (int n = 1; n <= count; ++n) {
        const std::string idKey = "id" + std::to_string(n);
        // A count past the ids would only repeat this, author after author.
        if (!index.Has(kSection, idKey)) {
            ContentProblems::Report(index.Path(), index.Place(kSection, "count"),
                                    QStringLiteral("Counts %1 authors, but there is no %2.")
                                        .arg(count)
                                        .arg(QString::fromStdString(idKey)));
            break;
        }
        // A missing nameN gives "-"; the id key is known to exist, but an empty value fails
        // IdProblem.
        TCatalogueAuthor author{index.ReadString(kSection, idKey, ""),
                                index.ReadString(kSection, "name" + std::to_string(n), "-")};
        std::optional<QString> problem = IdProblem(author.Id);
        // Only accepted authors are compared, so a refused id does not count as an earlier
        // author's.
        if (!problem && std::ranges::any_of(authors, [&](const TCatalogueAuthor& earlier) {
                return earlier.Id == author.Id;
            }))
            problem = QStringLiteral("This author's id is an earlier author's.");
        // The problem is placed at this author's id line, and the loop goes on, so each later
        // author keeps its own number.
        if (problem)
            ContentProblems::Report(index.Path(), index.Place(kSection, idKey), *problem);
        else
            authors.push_back(std::move(author));
    }
    return authors;
}
