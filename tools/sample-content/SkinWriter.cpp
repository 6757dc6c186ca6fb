/*
 * Paints the skin and writes it into the content folder. First come the five window frames and the
 * main background. Next come the five state pictures of every button and sign, with their
 * buttons.ini sections, then the scroll bars with scrolls.ini, then the remaining decor. Write
 * keeps the painted frames and main background in memory. Surfaces maps each TSurface to the whole
 * picture a button lies on, and WriteButtons cuts each button's underlay from it. Signs go through
 * one TSignScene in SkinLayout's order and are appended to the same IniText after the buttons, so
 * buttons.ini is written only after both are done.
 */
#include "SkinWriter.h"

#include "ButtonPainter.h"
#include "Canvas.h"
#include "ContentFolder.h"
#include "DecorPainter.h"
#include "FramePainter.h"
#include "IniText.h"
#include "JpegWriter.h"
#include "MainWindowPainter.h"
#include "SkinLayout.h"
#include "SkinNames.h"
#include "WindowLayout.h"

#include <QPainter>

#include <map>

namespace SkinWriter {
namespace {

// Ties each frame that FramePainter paints to the content path its JPEG is written to.
struct TFramePicture {
    TFrame Frame;
    std::u16string_view Path;
};

constexpr std::array<TFramePicture, 5> kFramePictures = {{
    {TFrame::Catalogue, SkinNames::kCatalogueFrame},
    {TFrame::LargePicture, SkinNames::kLargePictureFrame},
    {TFrame::WorkPage, SkinNames::kWorkPageFrame},
    {TFrame::About, SkinNames::kAboutFrame},
    {TFrame::Search, SkinNames::kSearchFrame},
}};

// fromStdString reads the std::string as UTF-8 and keeps its backslashes as they are.
QString Relative(const std::string& path)
{
    return QString::fromStdString(path);
}

// What each surface looks like, whole; buttons cut their underlay from it.
std::map<TSurface, QImage> Surfaces(const std::map<TFrame, QImage>& frames, const QImage& main)
{
    // A copy of the catalogue frame. Drawing the filter panel at kFilterPanelPlace gives the
    // switches the background they appear on in the window.
    QImage catalogueWithPanel = frames.at(TFrame::Catalogue);
    {
        // The painter is scoped so that it finishes painting before catalogueWithPanel is copied
        // into the returned map.
        QPainter p(&catalogueWithPanel);
        p.drawImage(WindowLayout::kFilterPanelPlace, DecorPainter::FilterPanel());
    }
    // Painted once at the size of the first scroll bar and shared by both track surfaces. Track
    // buttons have their bounds at 0,0, so their underlay is this picture's top-left corner.
    const QImage track = DecorPainter::Track(SkinLayout::Scrolls().front().Bounds.size());
    return {
        {TSurface::Catalogue, frames.at(TFrame::Catalogue)},
        {TSurface::FilterPanel, catalogueWithPanel},
        {TSurface::WorkPage, frames.at(TFrame::WorkPage)},
        {TSurface::LargePicture, frames.at(TFrame::LargePicture)},
        {TSurface::SearchFrame, frames.at(TFrame::Search)},
        {TSurface::Main, main},
        {TSurface::Message, DecorPainter::Question(QString(), QString())},
        {TSurface::Context, DecorPainter::ContextBackground()},
        {TSurface::Track, track},
        {TSurface::CompactTrack, track},
    };
}

// Writes one key per state, then the hint and the bounds. The state values are the same paths the
// pictures are written to, because both come from PicturePath.
void AddButtonSection(IniText& ini, std::string_view section, const QRect& bounds,
                      std::string_view title)
{
    ini.Section(section);
    for (size_t state = 0; state < SkinLayout::kStateKeys.size(); ++state)
        ini.Key(SkinLayout::kStateKeys[state], SkinLayout::PicturePath(section, state));
    ini.Key("title", title);
    ini.Key("bnd_x", bounds.x());
    ini.Key("bnd_y", bounds.y());
    ini.Key("bnd_w", bounds.width());
    ini.Key("bnd_h", bounds.height());
}

void WriteButtons(ContentFolder& folder, const std::map<TSurface, QImage>& surfaces, IniText& ini)
{
    for (const TButtonLayout& button : SkinLayout::Buttons()) {
        // at throws std::out_of_range for a surface missing from the map. Surfaces fills in all
        // ten TSurface values.
        const QImage& surface = surfaces.at(button.Surface);
        // The underlay is the size of Bounds, which is the size every state picture of the button
        // is painted at.
        const QImage underlay = Canvas::Part(surface, button.Bounds);
        for (size_t state = 0; state < SkinLayout::kStateKeys.size(); ++state)
            JpegWriter::WriteInto(folder, Relative(SkinLayout::PicturePath(button.Section, state)),
                                  ButtonPainter::Paint(button, state, underlay));
        AddButtonSection(ini, button.Section, button.Bounds, button.Title);
    }
}

void WriteSigns(ContentFolder& folder, const QImage& main, IniText& ini)
{
    // One scene, built on the main background, is used for every sign.
    MainWindowPainter::TSignScene scene(main);
    for (const TSignLayout& sign : SkinLayout::Signs()) {
        for (size_t state = 0; state < SkinLayout::kStateKeys.size(); ++state)
            JpegWriter::WriteInto(folder,
                                  Relative(SkinLayout::PicturePath(sign.Shape.Section, state)),
                                  scene.Picture(sign, state));
        // Settle runs only after all five of a sign's pictures are written. Each sign's pictures
        // are therefore taken from the scene as the earlier signs left it.
        scene.Settle(sign);
        // A sign's bounds are the rectangle around its polygon, not a fixed layout rectangle.
        AddButtonSection(ini, sign.Shape.Section, SkinLayout::BoundsOf(sign), sign.Title);
    }
}

// Uses its own IniText, separate from buttons.ini. Each bar's track picture is painted at that
// bar's own bounds.
void WriteScrolls(ContentFolder& folder)
{
    IniText ini;
    for (const TScrollLayout& scroll : SkinLayout::Scrolls()) {
        ini.Section(scroll.Section);
        ini.Key("button_up", scroll.Up);
        ini.Key("button_down", scroll.Down);
        ini.Key("button_polzunok", scroll.Thumb);
        ini.Key("bg", SkinLayout::TrackPath(scroll.Section));
        ini.Key("bnd_x", scroll.Bounds.x());
        ini.Key("bnd_y", scroll.Bounds.y());
        ini.Key("bnd_w", scroll.Bounds.width());
        ini.Key("bnd_h", scroll.Bounds.height());
        JpegWriter::WriteInto(folder, Relative(SkinLayout::TrackPath(scroll.Section)),
                              DecorPainter::Track(scroll.Bounds.size()));
    }
    folder.WriteText(u"scrolls.ini", ini.Utf8());
}

void WriteDecor(ContentFolder& folder, const QImage& searchFrame)
{
    const QImage splash = DecorPainter::SplashBackground();
    JpegWriter::WriteInto(folder, SkinNames::kSplashBackground, splash);
    JpegWriter::WriteInto(folder, SkinNames::kSplashBar, DecorPainter::SplashBar(splash));
    JpegWriter::WriteInto(
        folder, SkinNames::kCloseQuestion,
        DecorPainter::Question(QStringLiteral("Leave Velmora?"),
                               QStringLiteral("The catalogue closes. Your filters "
                                              "are kept for the next visit.")));
    JpegWriter::WriteInto(
        folder, SkinNames::kLinkQuestion,
        DecorPainter::Question(
            QStringLiteral("Open this link in your web browser?"),
            QStringLiteral("It leaves the catalogue and opens outside Velmora.")));
    JpegWriter::WriteInto(folder, SkinNames::kContextBackground, DecorPainter::ContextBackground());
    JpegWriter::WriteInto(folder, SkinNames::kFilterPanel, DecorPainter::FilterPanel());
    // The search frame's band at the heading place, 300 × 30. Both search headings are drawn over
    // this same band.
    const QImage band = Canvas::Part(
        searchFrame, QRect(WindowLayout::kSearchHeadingPlace, SkinLayout::kSearchHeadingSize));
    JpegWriter::WriteInto(
        folder, SkinNames::kCardsHeading,
        DecorPainter::SearchHeading(band, QStringLiteral("Search \u00B7 pictures")));
    JpegWriter::WriteInto(folder, SkinNames::kTextHeading,
                          DecorPainter::SearchHeading(band, QStringLiteral("Search \u00B7 list")));
    JpegWriter::WriteInto(folder, u"design\\windows\\childs\\images\\bg_s.jpg",
                          DecorPainter::ResultPageBackground());
    JpegWriter::WriteInto(folder, u"design\\windows\\childs\\images\\bg_sh.jpg",
                          DecorPainter::HistoryPageBackground());
    // Writes difficulty_small_1.jpg to difficulty_small_3.jpg, one icon per complexity level.
    for (int level = 1; level <= 3; ++level)
        JpegWriter::WriteInto(folder,
                              QStringLiteral("html\\img\\difficulty_small_%1.jpg").arg(level),
                              DecorPainter::ComplexityIcon(level));
    JpegWriter::WriteInto(folder, u"html\\img\\time_small.jpg", DecorPainter::TimeIcon());
}

} // namespace

void Write(ContentFolder& folder)
{
    // Keeps every painted frame, because Surfaces and WriteDecor use them after their JPEGs are
    // written.
    std::map<TFrame, QImage> frames;
    for (const TFramePicture& picture : kFramePictures) {
        // operator[] inserts the frame's entry, and the same stored image is then written.
        frames[picture.Frame] = FramePainter::Paint(picture.Frame);
        JpegWriter::WriteInto(folder, picture.Path, frames[picture.Frame]);
    }
    const QImage main = MainWindowPainter::PaintBackground();
    JpegWriter::WriteInto(folder, SkinNames::kMainBackground, main);

    IniText buttons;
    // Buttons are added to the IniText before signs, so their sections come first in buttons.ini.
    WriteButtons(folder, Surfaces(frames, main), buttons);
    WriteSigns(folder, main, buttons);
    folder.WriteText(u"buttons.ini", buttons.Utf8());
    WriteScrolls(folder);
    WriteDecor(folder, frames.at(TFrame::Search));
}

} // namespace SkinWriter
