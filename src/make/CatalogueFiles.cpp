/*
 * Writes a catalogue's text files through a ContentFolder: the index first, then each work's
 * search text and page under the stem the plan gives it, then the about page with each author's
 * count of works.
 */
#include "CatalogueFiles.h"

#include "AboutPage.h"
#include "WorkPage.h"

#include <algorithm>

namespace {

std::vector<TAboutAuthor> AboutAuthors(std::span<const TTableWork> works,
                                       const TCataloguePlan& plan)
{
    std::vector<TAboutAuthor> authors;
    // Works are counted for an author by exact name, the same match PlanCatalogue uses to group
    // them.
    for (const TPlannedAuthor& author : plan.Authors)
        authors.push_back({author.Name, author.Speciality,
                           size_t(std::ranges::count(works, author.Name, &TTableWork::Author))});
    return authors;
}

} // namespace

void WriteCatalogueFiles(ContentFolder& folder, std::span<const TTableWork> works,
                         const TCataloguePlan& plan, std::string_view picturesNote)
{
    folder.WriteText(u"velmora.ini", IndexText(works, plan));
    // plan.Stems is indexed alongside works, so the plan must come from these same works in this
    // same order.
    for (size_t i = 0; i < works.size(); ++i) {
        const QString stem = QString::fromStdString(plan.Stems[i]);
        folder.WriteText(QStringLiteral("html\\%1.htm.txt").arg(stem), WorkText(works[i]));
        folder.WriteText(QStringLiteral("html\\%1.htm").arg(stem), WorkPageHtml(works[i]));
    }
    folder.WriteText(u"html\\about.htm", AboutPageHtml(AboutAuthors(works, plan), picturesNote));
}
