/*
 * Turns a table of works into velmora.ini and each work's text. PlanCatalogue assigns author ids
 * and work stems. IndexText then writes from the plan and the works together, so both must come
 * from the same works in the same order.
 */
#include "CatalogueIndex.h"

#include "IniText.h"

#include <QString>
#include <QStringList>

#include <algorithm>

TCataloguePlan PlanCatalogue(std::span<const TTableWork> works)
{
    TCataloguePlan plan;
    std::vector<int> counts;
    for (const TTableWork& work : works) {
        // Authors are matched by exact name; e.g. works by authors X, Y, X give ids author1 and
        // author2 and stems author1-1, author2-1, author1-2.
        auto author = std::ranges::find(plan.Authors, work.Author, &TPlannedAuthor::Name);
        if (author == plan.Authors.end()) {
            plan.Authors.push_back(
                {"author" + std::to_string(plan.Authors.size() + 1), work.Author});
            counts.push_back(0);
            // The iterator is taken afresh because push_back may have moved the vector; counts
            // runs parallel to Authors, so the new author's counter is the last entry.
            author = plan.Authors.end() - 1;
        }
        const size_t index = size_t(author - plan.Authors.begin());
        plan.Stems.push_back(author->Id + "-" + std::to_string(++counts[index]));
    }
    return plan;
}

std::string IndexText(std::span<const TTableWork> works, const TCataloguePlan& plan)
{
    IniText ini;
    ini.Section("authors");
    ini.Key("count", int(plan.Authors.size()));
    for (size_t i = 0; i < plan.Authors.size(); ++i) {
        ini.Key("id" + std::to_string(i + 1), plan.Authors[i].Id);
        ini.Key("name" + std::to_string(i + 1), plan.Authors[i].Name);
    }
    ini.Section("settings");
    // Each author's count of works is stored in settings under "{id}count".
    for (const TPlannedAuthor& author : plan.Authors)
        ini.Key(author.Id + "count",
                int(std::ranges::count(works, author.Name, &TTableWork::Author)));
    // Sections go out grouped by author in plan order and, within one author, in table order,
    // which is the order of the stems' numbers.
    for (const TPlannedAuthor& author : plan.Authors) {
        for (size_t i = 0; i < works.size(); ++i) {
            if (works[i].Author != author.Name)
                continue;
            const TTableWork& work = works[i];
            ini.Section(plan.Stems[i]);
            ini.Key("name", work.Name);
            ini.Key("time", work.Time);
            // A complexity remark becomes a comment line directly above the complicate key.
            if (!work.ComplexityRemark.empty())
                ini.Comment(work.ComplexityRemark);
            ini.Key("complicate", work.Complexity);
            ini.Key("materials", work.Materials);
            ini.Key("temper", work.Mood);
            ini.Key("color", work.Colours);
            ini.Key("theme", work.Theme);
        }
    }
    return ini.Utf8();
}

std::string WorkText(const TTableWork& work)
{
    // Without a description, the name stands in as the one line, so no work's text is empty.
    if (work.Description.empty())
        return work.Name + "\r\n";
    QString description = QString::fromStdString(work.Description);
    // CR LF and lone CR become LF first, so any mix of line ends is split once and rejoined as CR
    // LF; e.g. "a\r\nb\rc" gives "a\r\nb\r\nc\r\n".
    const QStringList lines = description.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                                  .replace(u'\r', u'\n')
                                  .split(u'\n');
    return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toStdString();
}
