/*
 * Unit tests for the sample-content generator's pieces: colour words turned into palettes, a
 * seeded random source, INI and HTML text builders, a content folder that records failed writes, a
 * deterministic JPEG writer, the sample catalogue's texts and stems, the skin layout's sections,
 * and the button, nail and main-window painters. Most tests check a property that holds across
 * every layout entry or state rather than fixed pixels. Several tests check repeatability: equal
 * seeds and inputs must give identical output, so the generated content does not change from one
 * run to the next. The sign tests draw every sign picture in strip order and check that later
 * pictures never hide or alter an earlier sign.
 */
#include "ButtonPainter.h"
#include "CatalogueWriter.h"
#include "ContentFolder.h"
#include "DesignPalette.h"
#include "HtmlText.h"
#include "IniText.h"
#include "JpegPicture.h"
#include "JpegWriter.h"
#include "MainWindowPainter.h"
#include "NailPainter.h"
#include "ProfileFile.h"
#include "SampleCatalogue.h"
#include "SeededRandom.h"
#include "SkinLayout.h"
#include "TestFiles.h"
#include "Win1251.h"

#include <QFile>
#include <QPainter>
#include <QPolygonF>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>

namespace {

// One colour-text case: Count is how many colours the palette should hold, and Gold and Silver say
// whether those flags should be set.
struct TPaletteCase {
    const char* Name;
    const char* Text;
    size_t Count;
    bool Gold;
    bool Silver;
};

class PaletteFromColourText : public testing::TestWithParam<TPaletteCase> {};

TEST_P(PaletteFromColourText, ReadsEveryKnownColourInOrder)
{
    const TPaletteCase& c = GetParam();
    // The palette is built from the text alone; the order of the colours follows the words.
    const TDesignPalette palette = DesignPalette::FromColorText(c.Text);
    EXPECT_EQ(palette.Colors.size(), c.Count);
    EXPECT_EQ(palette.Gold, c.Gold);
    EXPECT_EQ(palette.Silver, c.Silver);
}

// Separators may lack blanks; "металлик" sets Silver just as "серебряный" does; an unknown word or
// an empty text still gives one fallback colour, never an empty palette.
INSTANTIATE_TEST_SUITE_P(
    Cases, PaletteFromColourText,
    testing::Values(TPaletteCase{"List", "светло-голубой, белый", 2, false, false},
                    TPaletteCase{"NoBlanks", "красный,белый,черный", 3, false, false},
                    TPaletteCase{"Gold", "розовый, золотой", 2, true, false},
                    TPaletteCase{"Metallic", "металлик, черный", 2, false, true},
                    TPaletteCase{"Silver", "серебряный", 1, false, true},
                    TPaletteCase{"UnknownFallsBack", "бежевый", 1, false, false},
                    TPaletteCase{"Empty", "", 1, false, false}),
    [](const testing::TestParamInfo<TPaletteCase>& testCase) { return testCase.param.Name; });

// Only lightness is compared, so the test holds whatever base colours the palette uses.
TEST(PaletteFromColourText, LightAndDarkPrefixesShadeTheColour)
{
    const QColor blue = DesignPalette::FromColorText("голубой").Colors.front();
    EXPECT_GT(DesignPalette::FromColorText("светло-голубой").Colors.front().lightness(),
              blue.lightness());
    const QColor navy = DesignPalette::FromColorText("синий").Colors.front();
    EXPECT_LT(DesignPalette::FromColorText("темно-синий").Colors.front().lightness(),
              navy.lightness());
}

// a and b share a seed and must match draw for draw; other differs in its seed and only needs to
// differ somewhere in the 1000 draws.
TEST(SeededRandomTest, SameSeedGivesSameSequenceWithinRange)
{
    SeededRandom a(SeededRandom::SeedOf("mira-1"));
    SeededRandom b(SeededRandom::SeedOf("mira-1"));
    SeededRandom other(SeededRandom::SeedOf("mira-2"));
    bool differs = false;
    for (int k = 0; k < 1000; ++k) {
        const double x = a.Unit();
        EXPECT_EQ(x, b.Unit());
        EXPECT_TRUE(x >= 0 && x < 1);
        differs = differs || x != other.Unit();
        const int below = a.Below(7);
        EXPECT_EQ(below, b.Below(7));
        EXPECT_TRUE(below >= 0 && below < 7);
        // other also draws from Below so that it consumes values in step with a and b.
        other.Below(7);
    }
    EXPECT_TRUE(differs);
}

TEST(IniTextTest, WritesSectionsAndKeysAProfileFileReadsBack)
{
    // Sections and keys are written in call order, a blank line separates sections, and every line
    // ends in CRLF, as the exact string shows.
    IniText ini;
    ini.Section("settings");
    ini.Key("miracount", 13);
    ini.Section("mira-1");
    ini.Key("name", "Роза");
    EXPECT_EQ(ini.Utf8(), "[settings]\r\nmiracount=13\r\n\r\n[mira-1]\r\nname=Роза\r\n");

    TestFiles::TContentFolder dir;
    ContentFolder folder(dir.path());
    folder.WriteText(u"test.ini", ini.Utf8());
    // The file written as UTF-8 is read back through ProfileFile.
    const ProfileFile profile(folder.PathOf(u"test.ini"));
    EXPECT_EQ(profile.ReadInteger("settings", "miracount", 0), 13);
    // The section is looked up as "Mira-1" against the written "mira-1", so the lookup ignores
    // case; the value comes back in Windows-1251 form.
    EXPECT_EQ(profile.ReadString("Mira-1", "name", "-"), Win1251::FromUtf8("Роза"));
}

TEST(HtmlTextTest, PageHasTheCodePageTheStyleSheetAndCrLfLines)
{
    // The first argument is the page title and the second becomes the BODY class, as the checked
    // text shows.
    HtmlText page("Title", "work");
    page.Line("<p>text</p>");
    const std::string text = page.Finish();
    // rfind with start 0 tests that the text begins with "<HTML>".
    EXPECT_EQ(text.rfind("<HTML>\r\n", 0), 0u);
    EXPECT_NE(text.find("charset=windows-1251"), std::string::npos);
    EXPECT_NE(text.find("HREF=\"styletext.css\""), std::string::npos);
    EXPECT_NE(text.find("<BODY class=work>\r\n<p>text</p>\r\n</BODY>\r\n</HTML>\r\n"),
              std::string::npos);
}

// The folder's root is made a plain file, so nothing can be created beneath it.
TEST(ContentFolderTest, FailedWritesAreReported)
{
    TestFiles::TContentFolder dir;
    ContentFolder blocked(dir.filePath("file"));
    QFile file(dir.filePath("file"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    blocked.WriteText(u"html\\page.htm", "x");
    JpegWriter::WriteInto(blocked, u"a.jpg", QImage(4, 4, QImage::Format_RGB32));
    // Each failed relative path is recorded, in order, with a newline after each, whether the
    // write came from WriteText or from JpegWriter.
    EXPECT_EQ(blocked.Failures(), QStringLiteral("html\\page.htm\na.jpg\n"));
}

// Two flat halves, the left 20 columns dark and the right 20 light, so JPEG loss stays small away
// from the edge at x = 20.
QImage Stripes()
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(QColor(0xC7, 0x6B, 0x7E));
    QPainter p(&image);
    p.fillRect(QRect(0, 0, 20, 30), QColor(0x4A, 0x0F, 0x1C));
    return image;
}

TEST(JpegWriterTest, WritesAPictureOurLoaderReadsBackTheSameEveryTime)
{
    TestFiles::TContentFolder dir;
    const QString first = dir.filePath("a.jpg");
    const QString second = dir.filePath("b.jpg");
    // Writing the same picture twice must give byte-identical files, which rules out any timestamp
    // or random data in the output.
    ASSERT_TRUE(JpegWriter::Write(Stripes(), first));
    ASSERT_TRUE(JpegWriter::Write(Stripes(), second));
    QFile a(first), b(second);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), b.readAll());

    QImage loaded;
    LoadJpegBitmap(first, loaded);
    ASSERT_EQ(loaded.size(), QSize(40, 30));
    // (5,15) lies in the dark half and (35,15) in the light one; a summed RGB difference of up to
    // 12 is allowed for JPEG loss.
    for (QPoint point : {QPoint(5, 15), QPoint(35, 15)}) {
        const QColor expected = Stripes().pixelColor(point);
        const QColor got = loaded.pixelColor(point);
        EXPECT_LE(std::abs(got.red() - expected.red()) + std::abs(got.green() - expected.green()) +
                      std::abs(got.blue() - expected.blue()),
                  12);
    }
}

TEST(JpegWriterTest, RefusesAnEmptyPicture)
{
    TestFiles::TContentFolder dir;
    EXPECT_FALSE(JpegWriter::Write(QImage(), dir.filePath("empty.jpg")));
    // A refused picture leaves no file behind, not even an empty one.
    EXPECT_FALSE(QFile::exists(dir.filePath("empty.jpg")));
}

TEST(SampleCatalogueTest, TextNamesTheDataTheSearchLooksFor)
{
    const TSampleWork& work = SampleCatalogue::Authors().front().Works.front();
    const std::string text = SampleCatalogue::TextOf(work);
    // Every field the search looks for must appear in the text verbatim, along with the time as a
    // decimal number.
    for (std::string_view part :
         {work.Description, work.Technique, work.Motif, work.Materials, work.Color, work.Occasion})
        EXPECT_NE(text.find(part), std::string::npos) << part;
    EXPECT_NE(text.find(std::to_string(work.Time)), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    // The work index 11 gives the stem suffix 12, so stems count works from one.
    EXPECT_EQ(CatalogueWriter::StemOf(SampleCatalogue::Authors()[1], 11), "vesna-12");
}

// insert().second is false on a repeat, so a duplicate section or a duplicate picture path for any
// state fails the test.
TEST(SkinLayoutTest, SectionsAndPicturePathsAreUnique)
{
    std::set<std::string> sections;
    std::set<std::string> pictures;
    const auto add = [&](std::string_view section) {
        EXPECT_TRUE(sections.insert(std::string(section)).second) << section;
        for (size_t state = 0; state < SkinLayout::kStateKeys.size(); ++state)
            EXPECT_TRUE(pictures.insert(SkinLayout::PicturePath(section, state)).second);
    };
    for (const TButtonLayout& button : SkinLayout::Buttons())
        add(button.Section);
    for (const TSignLayout& sign : SkinLayout::Signs())
        add(sign.Shape.Section);
    // Scroll parts add no sections of their own; each must name a section that a button or sign
    // already added.
    for (const TScrollLayout& scroll : SkinLayout::Scrolls())
        for (std::string_view part : {scroll.Up, scroll.Down, scroll.Thumb})
            EXPECT_TRUE(sections.count(std::string(part))) << part;
}

// rfind(prefix, 0) == 0 is a starts-with test, so Toggle buttons and sections starting with
// "filtr_" must be the same set.
TEST(SkinLayoutTest, FilterSwitchesAreTheOnlyToggles)
{
    for (const TButtonLayout& button : SkinLayout::Buttons())
        EXPECT_EQ(button.Look == TLook::Toggle, button.Section.rfind("filtr_", 0) == 0)
            << button.Section;
}

TEST(ButtonPainterTest, RoundedButtonsKeepTheSurfaceInTheirCorners)
{
    // An arbitrary flat colour, scaled to each button's size, stands in for the surface behind the
    // button.
    QImage underlay(80, 26, QImage::Format_RGB32);
    underlay.fill(QColor(0x12, 0x34, 0x56));
    for (const TButtonLayout& button : SkinLayout::Buttons()) {
        // Only the rounded looks are checked; the other looks are skipped.
        if (button.Look != TLook::Pill && button.Look != TLook::Toggle)
            continue;
        const QImage surface = underlay.scaled(button.Bounds.size());
        for (size_t state = 0; state < SkinLayout::kStateKeys.size(); ++state) {
            const QImage picture = ButtonPainter::Paint(button, state, surface);
            ASSERT_EQ(picture.size(), button.Bounds.size()) << button.Section;
            // The rounded corner must leave the surface pixel untouched while the centre is
            // painted over, in every state.
            EXPECT_EQ(picture.pixel(0, 0), surface.pixel(0, 0)) << button.Section;
            EXPECT_NE(picture.pixel(picture.width() / 2, picture.height() / 2), surface.pixel(0, 0))
                << button.Section;
        }
    }
}

TEST(NailPainterTest, SameWorkAndSeedPaintTheSamePicture)
{
    const TSampleWork& work = SampleCatalogue::Authors()[2].Works[3];
    // The layout's fields are set positionally; Paint must return a picture of exactly
    // layout.Size.
    const NailPainter::TPictureLayout layout{QSize(200, 150), 3, true};
    const QImage first = NailPainter::Paint(work, layout, 7);
    EXPECT_EQ(first.size(), layout.Size);
    EXPECT_EQ(first, NailPainter::Paint(work, layout, 7));
    // Seed 8 must change the picture while seed 7 repeats it exactly.
    EXPECT_NE(first, NailPainter::Paint(work, layout, 8));
}

// Where a later sign's picture covers an earlier sign, the earlier sign stays visible: drawn
// in strip order, the pictures show every sign exactly as its own picture does.
TEST(SignPicturesTest, LaterPicturesRepeatTheSignsTheyCover)
{
    // Each sign's state-1 picture is taken before Settle adds that sign to the scene, so later
    // pictures are painted over the earlier signs.
    const QImage background = MainWindowPainter::PaintBackground();
    MainWindowPainter::TSignScene scene(background);
    std::vector<QImage> up;
    std::vector<QRect> bounds;
    std::vector<QPolygonF> shapes;
    for (const TSignLayout& sign : SkinLayout::Signs()) {
        up.push_back(scene.Picture(sign, 1));
        scene.Settle(sign);
        QPolygonF shape;
        for (const QPoint& point : sign.Shape.Ring)
            shape << QPointF(point);
        shapes.push_back(shape);
        bounds.push_back(shape.toPolygon().boundingRect());
    }
    // The pictures are drawn onto the background in strip order, just as they are shown, so later
    // ones lie on top.
    QImage composed = background;
    {
        QPainter p(&composed);
        for (size_t k = 0; k < up.size(); ++k)
            p.drawImage(bounds[k].topLeft(), up[k]);
    }
    // Away from the antialiased edges of later signs, each sign shows its own picture.
    const auto nearLater = [&](size_t k, QPoint point) {
        for (size_t j = k + 1; j < shapes.size(); ++j)
            for (QPoint offset :
                 {QPoint(0, 0), QPoint(-3, 0), QPoint(3, 0), QPoint(0, -3), QPoint(0, 3)})
                if (shapes[j].containsPoint(QPointF(point + offset), Qt::OddEvenFill))
                    return true;
        return false;
    };
    int checked = 0;
    for (size_t k = 0; k < up.size(); ++k) {
        for (size_t j = k + 1; j < up.size(); ++j) {
            const QRect overlap = bounds[k].intersected(bounds[j]);
            // Only the overlap with each later sign's bounds is sampled, on every second pixel,
            // since only there can a later picture hide sign k.
            for (int y = overlap.top(); y <= overlap.bottom(); y += 2)
                for (int x = overlap.left(); x <= overlap.right(); x += 2) {
                    const QPoint point(x, y);
                    if (!shapes[k].containsPoint(QPointF(point), Qt::OddEvenFill) ||
                        nearLater(k, point))
                        continue;
                    const QColor own = up[k].pixelColor(point - bounds[k].topLeft());
                    const QColor shown = composed.pixelColor(point);
                    // A summed RGB difference of up to 6 is allowed between the sign's own picture
                    // and the composed result.
                    ASSERT_LE(std::abs(own.red() - shown.red()) +
                                  std::abs(own.green() - shown.green()) +
                                  std::abs(own.blue() - shown.blue()),
                              6)
                        << SkinLayout::Signs()[k].Shape.Section << " hidden at " << x << "," << y;
                    ++checked;
                }
        }
    }
    // Guards against the layout leaving too little overlap for the loop to test anything.
    EXPECT_GT(checked, 100);
}

// Hover and press change a sign only where no later picture covers it, so no seam shows.
TEST(SignPicturesTest, StatesDifferOnlyWhereNoLaterPictureCovers)
{
    MainWindowPainter::TSignScene scene(MainWindowPainter::PaintBackground());
    const auto signs = SkinLayout::Signs();
    for (size_t k = 0; k < signs.size(); ++k) {
        const QRect own = SkinLayout::BoundsOf(signs[k]);
        const QImage up = scene.Picture(signs[k], 1);
        // States 2 and 3 are compared with state 1, which the composed strip draws first.
        for (size_t state : {2u, 3u}) {
            const QImage lit = scene.Picture(signs[k], state);
            for (size_t j = k + 1; j < signs.size(); ++j) {
                // Inside any later sign's bounds every pixel of the lit picture must equal the
                // state-1 picture exactly, so a later picture drawn over it can never cut off a
                // change and leave a seam.
                const QRect covered = own.intersected(SkinLayout::BoundsOf(signs[j]));
                for (int y = covered.top(); y <= covered.bottom(); ++y)
                    for (int x = covered.left(); x <= covered.right(); ++x) {
                        const QPoint local = QPoint(x, y) - own.topLeft();
                        ASSERT_EQ(up.pixel(local), lit.pixel(local))
                            << signs[k].Shape.Section << " state " << state << " at " << x << ","
                            << y;
                    }
            }
        }
    }
}

} // namespace
