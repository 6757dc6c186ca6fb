/*
 * Writes one work's page as HTML: the name heads the page, the author follows, then a table of
 * properties one row each, then the text as paragraphs. HtmlText gathers the lines and Finish
 * gives the page.
 */
#include "WorkPage.h"

#include "CatalogueIndex.h"
#include "HtmlText.h"

#include <QString>
#include <QStringList>

#include <array>

namespace {

// The key is written as it stands, since callers pass markup such as an icon in it; only the value
// is escaped.
std::string PropertyRow(std::string_view key, std::string_view value)
{
    return "<tr><td class=key>" + std::string(key) + "</td><td>" + HtmlEscaped(value) +
           "</td></tr>";
}

// The complexity with its icon and in the word the catalogue's cards use for it, for the three
// the catalogue knows; any other as it stands.
std::string ComplexityRow(std::string_view complexity)
{
    struct TLevel {
        std::string_view Complexity;
        std::string_view Word;
    };
    static constexpr std::array<TLevel, 3> kLevels = {
        {{"низкая", "low"}, {"средняя", "medium"}, {"высокая", "hard"}}};
    // A known complexity's place picks its icon, counted from one: the second of the three gives
    // difficulty_small_2.jpg and the word medium.
    for (size_t level = 0; level < kLevels.size(); ++level) {
        if (complexity == kLevels[level].Complexity)
            return PropertyRow("<img src=\"img/difficulty_small_" + std::to_string(level + 1) +
                                   ".jpg\">Complexity",
                               kLevels[level].Word);
    }
    return PropertyRow("Complexity", complexity);
}

} // namespace

std::string WorkPageHtml(const TTableWork& work)
{
    HtmlText html(HtmlEscaped(work.Name), "work");
    html.Line("<h1>" + HtmlEscaped(work.Name) + "</h1>")
        .Line("<p class=author>by " + HtmlEscaped(work.Author) + "</p>")
        .Line("<table class=props>")
        .Line(ComplexityRow(work.Complexity))
        .Line(PropertyRow("<img src=\"img/time_small.jpg\">Time of work",
                          std::to_string(work.Time) + " мин"))
        .Line(PropertyRow("Colours", work.Colours))
        .Line(PropertyRow("Materials", work.Materials))
        .Line(PropertyRow("Theme", work.Theme))
        .Line(PropertyRow("Mood", work.Mood))
        .Line("</table>")
        .Line("<div class=text>");
    // Lines are split at CRLF and empty ones dropped, so a blank line in the text makes no empty
    // paragraph.
    for (const QString& line :
         QString::fromStdString(WorkText(work)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
        html.Line("<p>" + HtmlEscaped(line.toStdString()) + "</p>");
    html.Line("</div>");
    return html.Finish();
}
