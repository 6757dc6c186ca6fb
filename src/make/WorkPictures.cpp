#include "WorkPictures.h"

#include <algorithm>
#include <cmath>
#include <vips/vips8>

namespace {

using vips::VImage;
using vips::VOption;

// Enough for the pictures, and they show no blocks.
constexpr int kJpegQuality = 90;

// EXIF orientations 5 to 8 turn the picture a quarter.
bool TurnsAQuarter(const VImage& photo)
{
    return photo.get_typeof(VIPS_META_ORIENTATION) != 0 &&
           photo.get_int(VIPS_META_ORIENTATION) >= 5;
}

// The photo's size as it stands upright.
QSize UprightSize(const VImage& photo)
{
    const QSize stored(photo.width(), photo.height());
    return TurnsAQuarter(photo) ? stored.transposed() : stored;
}

// The size the photo is read at: the least that still fills every picture.
QSize ReadSize(QSize upright)
{
    double scale = 0;
    for (const TWorkPictureSize& picture : kWorkPictureSizes)
        scale = std::max({scale, double(picture.Size.width()) / upright.width(),
                          double(picture.Size.height()) / upright.height()});
    scale = std::min(scale, 1.0);
    return {int(std::ceil(upright.width() * scale)), int(std::ceil(upright.height() * scale))};
}

VImage ReadUpright(const QString& photo)
{
    const QByteArray path = photo.toLocal8Bit();
    const VImage header = VImage::new_from_file(path.constData());
    const QSize size = ReadSize(UprightSize(header));
    VOption* options = VImage::option()->set("height", size.height());
    // A photo without a profile is sRGB already: a round trip through the library's own
    // profiles would shift its colours.
    if (header.get_typeof(VIPS_META_ICC_NAME) != 0)
        options->set("export_profile", "srgb")->set("intent", VIPS_INTENT_RELATIVE);
    return VImage::thumbnail(path.constData(), size.width(), options).copy_memory();
}

void WritePicture(const VImage& upright, const TWorkPictureSize& picture, const QString& path)
{
    upright
        .thumbnail_image(picture.Size.width(), VImage::option()
                                                   ->set("height", picture.Size.height())
                                                   ->set("crop", VIPS_INTERESTING_CENTRE))
        .jpegsave(path.toLocal8Bit().constData(),
                  VImage::option()->set("Q", kJpegQuality)->set("strip", true));
}

// The library starts once, on the first photo, whichever thread reads it.
bool ImageLibraryStarted()
{
    static const bool started = VIPS_INIT("velmora-make") == 0;
    return started;
}

} // namespace

std::optional<std::string> WriteWorkPictures(const QString& photo, const QString& folder,
                                             std::string_view stem)
{
    if (!ImageLibraryStarted())
        return "The image library cannot start: " + std::string(vips_error_buffer());
    try {
        const VImage upright = ReadUpright(photo);
        for (const TWorkPictureSize& picture : kWorkPictureSizes)
            WritePicture(upright, picture,
                         QStringLiteral("%1/%2/%3.jpg")
                             .arg(folder, QLatin1StringView(picture.Folder),
                                  QString::fromUtf8(stem.data(), qsizetype(stem.size()))));
        return std::nullopt;
    } catch (const vips::VError& error) {
        return QString::fromUtf8(error.what()).trimmed().toStdString();
    }
}
