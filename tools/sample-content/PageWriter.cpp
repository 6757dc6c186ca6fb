/*
 * Writes the pages every catalogue shares into the content folder: the style sheet at
 * html\styletext.css, then five fixed pages. Each page comes from one TSimplePage row.
 * WriteSimplePages hands the row's title and body class to an HtmlText and adds the row's body
 * markup as a single line. It then writes the text that Finish returns under the row's file name.
 * The body class chooses rules from kStyleSheet, so "placeholder" and "history" pages get their
 * own margins and colours.
 */
#include "PageWriter.h"

#include "ContentFolder.h"
#include "HtmlText.h"

#include <array>

namespace PageWriter {
namespace {

// The look of every page, the generated ones included ("name" and "pics" style their cards).
constexpr std::string_view kStyleSheet = R"(body {
  background-color: #FBF4EF;
  color: #3B2A2F;
  font-family: "DejaVu Serif", Georgia, serif;
  font-size: 14px;
  line-height: 1.45;
  margin: 14px 18px;
}
h1 { font-weight: normal; color: #6E1A2B; font-size: 26px; margin: 0 0 2px 0; }
h2 {
  font-weight: normal; color: #6E1A2B; font-size: 20px;
  margin: 2px 0 12px 0; padding-bottom: 4px; border-bottom: 1px solid #C9A66B;
}
p { margin: 0 0 9px 0; }
a { color: #9B3047; }
a:hover { color: #C76B7E; }
a img { border: 0; border-radius: 6px; margin-bottom: 6px; }
.name { font-size: 15px; font-weight: bold; color: #6E1A2B; }
.pics { font-size: 12px; color: #8A7478; font-family: "DejaVu Sans", Arial, sans-serif; }
.author { font-style: italic; color: #8A7478; margin: 0 0 14px 0; }
.note { color: #8A7478; font-style: italic; }
.hint {
  margin: 40px 30px; padding: 18px 22px; text-align: center;
  background-color: #FFFFFF; border: 1px solid #E8C3C9; border-radius: 8px;
}
.hint h2 { border: 0; margin-bottom: 6px; }
table.props { border-collapse: collapse; margin: 0 0 16px 0; }
table.props td { padding: 3px 14px 3px 0; vertical-align: middle; }
table.props td.key { color: #8A7478; font-family: "DejaVu Sans", Arial, sans-serif; font-size: 12px; }
table.props img { vertical-align: middle; margin-right: 4px; }
.text { border-top: 1px solid #E8C3C9; padding-top: 12px; }
ul.artists { padding-left: 20px; }
ul.artists li { margin-bottom: 6px; }
body.placeholder { margin: 0; padding: 10px 18px; font-size: 13px; line-height: 16px; }
body.history { background-color: #4A0F1C; color: #FBF4EF; margin: 0; padding: 10px 12px; }
body.history .note { color: #F3D9DC; }
/* On paper each card of a result page (a table in a column's cell) stays whole on its page. */
@media print { td > table { break-inside: avoid; } }
)";

// One fixed page. File is relative to the content folder, with backslashes like the other content
// paths. Title and BodyClass go to HtmlText. Body is markup that goes in as one line.
struct TSimplePage {
    const char16_t* File;
    std::string_view Title;
    std::string_view BodyClass;
    std::string_view Body;
};

// The pages the windows show by name, each telling the user where they are.
constexpr std::array<TSimplePage, 5> kSimplePages = {{
    {u"html\\notfound.html", "Velmora", "placeholder",
     "<span class=note>Nothing is open here yet.</span>"},
    {u"html\\filter1.htm", "No works match", "catalogue",
     "<div class=hint><h2>No works match these filters</h2>"
     "<p>Switch on at least one filter in the panel on the right, or press "
     "<b>All on</b>, then press <b>Show</b>.</p>"
     "<p class=note>Every design of the catalogue is under <b>All designs</b>.</p></div>"},
    {u"html\\search.htm", "Nothing found", "search",
     "<div class=hint><h2>Nothing found</h2>"
     "<p>No description contains these words. Try a shorter word, a colour, a motif or an "
     "occasion, in Russian: <i>роза</i>, <i>фольга</i>, <i>свадьба</i>.</p></div>"},
    {u"html\\notfound_s.html", "Search", "search",
     "<div class=hint><h2>Search the catalogue</h2>"
     "<p>Type a word into the field on the right and press Enter or <b>Search</b>. "
     "Every work whose description contains it is listed here.</p>"
     "<p class=note>Letter case does not matter. Earlier searches stay in the history below "
     "the field for the rest of the session.</p></div>"},
    {u"html\\search1.htm", "History", "history",
     "<span class=note>Your searches will be listed here.</span>"},
}};

// Pages are written in the order of kSimplePages, each through its own HtmlText, so no state
// carries over from one page to the next.
void WriteSimplePages(ContentFolder& folder)
{
    for (const TSimplePage& page : kSimplePages) {
        HtmlText html(page.Title, page.BodyClass);
        html.Line(page.Body);
        // File is a null-terminated UTF-16 literal, so QString::fromUtf16 reads it up to its
        // terminator. The HTML text is whatever Finish returns once the body line is in.
        folder.WriteText(QString::fromUtf16(page.File), html.Finish());
    }
}

} // namespace

void Write(ContentFolder& folder)
{
    // The sheet is written under html, beside the pages, as html\styletext.css.
    folder.WriteText(u"html\\styletext.css", kStyleSheet);
    WriteSimplePages(folder);
}

} // namespace PageWriter
