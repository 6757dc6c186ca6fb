/*
 * Builds the about page's HTML from the author list. The total of works is summed from the
 * authors' counts. Each author becomes a list item with an escaped name, an optional speciality
 * and a count. Fixed paragraphs on finding a design follow, and the pictures note closes the page.
 */
#include "AboutPage.h"

#include "HtmlText.h"

#include <numeric>

namespace {

// The singular is chosen only for exactly one, so 0 reads "0 works".
std::string Counted(size_t count, std::string_view one, std::string_view many)
{
    return std::to_string(count) + ' ' + std::string(count == 1 ? one : many);
}

std::string AuthorItem(const TAboutAuthor& author)
{
    // Names and specialities are HTML-escaped before they go into the list.
    std::string item = "<li><b>" + HtmlEscaped(author.Name) + "</b>";
    if (!author.Speciality.empty())
        item += " &mdash; " + HtmlEscaped(author.Speciality);
    return item + " (" + Counted(author.Works, "work", "works") + ")</li>";
}

} // namespace

std::string AboutPageHtml(std::span<const TAboutAuthor> authors, std::string_view picturesNote)
{
    // The page's total is the sum of each author's Works; the works are not counted separately.
    const size_t works =
        std::accumulate(authors.begin(), authors.end(), size_t{0},
                        [](size_t sum, const TAboutAuthor& author) { return sum + author.Works; });
    HtmlText html("About Velmora", "about");
    html.Line("<h1>Velmora</h1>")
        .Line("<p class=author>a catalogue of nail art</p>")
        .Line("<p>Velmora gathers " + Counted(works, "manicure design", "manicure designs") +
              " by " + Counted(authors.size(), "artist", "artists") +
              ". Every work has its own page with a description, its pictures, the time it "
              "takes and how demanding it is.</p>")
        .Line("<h2>The artists</h2>")
        .Line("<ul class=artists>");
    for (const TAboutAuthor& author : authors)
        html.Line(AuthorItem(author));
    // The hrefs "<<0" and ">>0" are written as they stand, and the pictures note goes in
    // unescaped, so the note may hold markup.
    html.Line("</ul>")
        .Line("<h2>Finding a design</h2>")
        .Line("<p>The seven cards of the main window open the <a href=\"<<0\">catalogue</a>: all "
              "designs, or the works of one complexity, time, colour, theme, material or mood. "
              "Switch filters on in the panel and press <b>Show</b>; the choice is kept for "
              "the next visit.</p>")
        .Line("<p>The search window looks through the descriptions of all works. Each search "
              "joins the history beside the results, where an entry such as "
              "<a href=\">>0\">this one</a> runs it again.</p>")
        .Line("<p>Right-click a page to save, print or copy it.</p>")
        .Line("<h2>Further reading</h2>")
        .Line("<p>The history of the craft: <a href=\"https://en.wikipedia.org/wiki/Nail_art\" "
              "target=\"_blank\">nail art</a> (opens in your web browser).</p>")
        .Line("<p class=note>" + std::string(picturesNote) + "</p>");
    return html.Finish();
}
