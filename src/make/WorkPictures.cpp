#include "WorkPictures.h"

#include <algorithm>
#include <cmath>
#include <mutex>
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

// The largest size the picture is written at.
QSize LargestSize(const TWorkPictureSize& picture)
{
    return picture.Doubles ? picture.Size * kDoubleScale : picture.Size;
}

// The size the photo is read at: the least that still fills every picture.
QSize ReadSize(QSize upright)
{
    double scale = 0;
    for (const TWorkPictureSize& picture : kWorkPictureSizes) {
        const QSize largest = LargestSize(picture);
        scale = std::max({scale, double(largest.width()) / upright.width(),
                          double(largest.height()) / upright.height()});
    }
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

void WritePicture(const VImage& upright, QSize size, const QString& path)
{
    upright
        .thumbnail_image(
            size.width(),
            VImage::option()->set("height", size.height())->set("crop", VIPS_INTERESTING_CENTRE))
        .jpegsave(path.toLocal8Bit().constData(),
                  VImage::option()->set("Q", kJpegQuality)->set("strip", true));
}

// A picture at twice the size only from a photo that has the pixels: a photo stretched would
// be no sharper.
bool HasPixelsFor(const VImage& upright, QSize size)
{
    return upright.width() >= size.width() && upright.height() >= size.height();
}

void WritePictures(const VImage& upright, const TWorkPictureSize& picture, const QString& stemPath)
{
    WritePicture(upright, picture.Size, stemPath + QStringLiteral(".jpg"));
    const QSize doubled = picture.Size * kDoubleScale;
    if (picture.Doubles && HasPixelsFor(upright, doubled))
        WritePicture(upright, doubled, stemPath + QStringLiteral("@2x.jpg"));
}

// The library starts once, on the first photo, whichever thread reads it.
bool ImageLibraryStarted()
{
    static const bool started = [] {
        if (VIPS_INIT("velmora-make") != 0)
            return false;
        // Photos are made one to a thread, as many at once as there are cores: the library's
        // own threads would only contend with them.
        vips_concurrency_set(1);
        // Each photo is read once, so a cache would only hold memory.
        vips_cache_set_max(0);
        return true;
    }();
    return started;
}

} // namespace

std::string PictureRecipe()
{
    std::string recipe = "libvips " + std::string(vips_version_string()) + ", quality " +
                         std::to_string(kJpegQuality);
    for (const TWorkPictureSize& picture : kWorkPictureSizes)
        recipe += ", " + std::string(picture.Folder) + ' ' + std::to_string(picture.Size.width()) +
                  'x' + std::to_string(picture.Size.height()) + (picture.Doubles ? " @2x" : "");
    return recipe;
}

std::optional<std::string> WriteWorkPictures(const QString& photo, const QString& folder,
                                             std::string_view stem)
{
    if (!ImageLibraryStarted())
        return "The image library cannot start: " + std::string(vips_error_buffer());
    try {
        const VImage upright = ReadUpright(photo);
        for (const TWorkPictureSize& picture : kWorkPictureSizes)
            WritePictures(upright, picture,
                          QStringLiteral("%1/%2/%3")
                              .arg(folder, QLatin1StringView(picture.Folder),
                                   QString::fromUtf8(stem.data(), qsizetype(stem.size()))));
        return std::nullopt;
    } catch (const vips::VError& error) {
        // The library gathers its errors in one buffer for every thread: emptied after each,
        // one photo's fault does not repeat in the next one's.
        static std::mutex errorLock;
        const std::lock_guard lock(errorLock);
        vips_error_clear();
        return QString::fromUtf8(error.what()).trimmed().toStdString();
    }
}
