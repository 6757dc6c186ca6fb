/*
 * Tests WriteWorkPictures, which reads a photo and writes a JPEG for each entry of
 * kWorkPictureSizes into that entry's folder, named by the given stem. It also writes an "@2x"
 * copy for sizes that double, but only when the photo is large enough, and it returns an empty
 * optional on success. Photos are built with libvips: red above blue, stored rotated with an EXIF
 * orientation, so the top and bottom colours of each size show whether the turn was applied. Other
 * tests check conversion from Display P3 into sRGB and that a file that is no photo gives a
 * message and no pictures.
 */
#include "WorkPictures.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vips/vips8>

namespace {

using vips::VImage;

// A photo as it stands upright: red above, blue below.
VImage UprightPhoto(int width = 400, int height = 300)
{
    // Band 1 of xyz holds each pixel's row index, so rows above half the height are red.
    const VImage rows = VImage::xyz(width, height)[1];
    return (rows < height / 2)
        .ifthenelse(std::vector<double>{255, 0, 0}, std::vector<double>{0, 0, 255})
        .cast(VIPS_FORMAT_UCHAR)
        .copy(VImage::option()->set("interpretation", VIPS_INTERPRETATION_sRGB));
}

// The pixels a camera stores for that orientation, so that turning them by it stands them upright.
VImage StoredAs(const VImage& upright, int orientation)
{
    // Orientation 6 tells the viewer to turn the image a quarter turn clockwise, so the stored
    // pixels are the upright photo turned 270°. Orientation 8 is the reverse and 3 is a half turn;
    // any other value is stored unturned.
    VImage stored = orientation == 3   ? upright.rot(VIPS_ANGLE_D180)
                    : orientation == 6 ? upright.rot(VIPS_ANGLE_D270)
                    : orientation == 8 ? upright.rot(VIPS_ANGLE_D90)
                                       : upright;
    // The copy gives a new image whose orientation can be set without touching the image it was
    // rotated from.
    stored = stored.copy();
    stored.set(VIPS_META_ORIENTATION, orientation);
    return stored;
}

struct PhotoCase {
    const char* name;
    const char* file;
    int orientation;
};

class PhotoPictures : public testing::TestWithParam<PhotoCase> {
protected:
    void SetUp() override
    {
        // Each size's folder is made before the pictures are written.
        for (const TWorkPictureSize& picture : kWorkPictureSizes)
            ASSERT_TRUE(QDir(dir_.path()).mkpath(QString::fromLatin1(picture.Folder)));
    }
    QImage Picture(std::string_view folder) const
    {
        return QImage(dir_.filePath(QString::fromLatin1(folder) + QStringLiteral("/w-1.jpg")));
    }

    QTemporaryDir dir_;
};

TEST_P(PhotoPictures, StandUprightInEverySize)
{
    const QString photo = dir_.filePath(QString::fromLatin1(GetParam().file));
    // write_to_file chooses the format from the file's suffix: JPEG, PNG, WebP or HEIC.
    StoredAs(UprightPhoto(), GetParam().orientation).write_to_file(photo.toLocal8Bit().constData());
    const std::optional<std::string> failure = WriteWorkPictures(photo, dir_.path(), "w-1");
    ASSERT_FALSE(failure) << *failure;
    for (const TWorkPictureSize& size : kWorkPictureSizes) {
        const QImage picture = Picture(size.Folder);
        ASSERT_EQ(picture.size(), size.Size) << size.Folder;
        // Samples are taken from the middle column, two rows in from the top and the bottom edges,
        // away from where resizing blends the two halves. The thresholds allow for JPEG loss.
        const QColor top = picture.pixelColor(picture.width() / 2, 2);
        const QColor bottom = picture.pixelColor(picture.width() / 2, picture.height() - 3);
        EXPECT_GT(top.red(), 200) << size.Folder;
        EXPECT_LT(top.blue(), 60) << size.Folder;
        EXPECT_GT(bottom.blue(), 200) << size.Folder;
        EXPECT_LT(bottom.red(), 60) << size.Folder;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, PhotoPictures,
    testing::Values(PhotoCase{"JpegUpright", "p.jpg", 1}, PhotoCase{"JpegUpsideDown", "p.jpg", 3},
                    PhotoCase{"JpegTurnedRight", "p.jpg", 6},
                    PhotoCase{"JpegTurnedLeft", "p.jpg", 8}, PhotoCase{"Png", "p.png", 1},
                    PhotoCase{"WebP", "p.webp", 1}, PhotoCase{"Heic", "p.heic", 1}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

// A 1200×900 photo gives doubled pictures only for sizes whose Doubles is set, while a 400×300
// photo gives none. A missing file loads as a null QImage of size 0×0.
TEST_F(PhotoPictures, WindowsPicturesAreDoubledOnlyFromAPhotoWithThePixels)
{
    struct {
        const char* name;
        int width;
        int height;
        bool doubled;
    } const rows[] = {{"PhoneSizedPhoto", 1200, 900, true}, {"SmallPhoto", 400, 300, false}};
    for (const auto& row : rows) {
        // Each row overwrites the same p.png, but the two rows write their pictures under
        // different stems.
        const QString photo = dir_.filePath(QStringLiteral("p.png"));
        UprightPhoto(row.width, row.height).write_to_file(photo.toLocal8Bit().constData());
        ASSERT_FALSE(WriteWorkPictures(photo, dir_.path(), row.name));
        for (const TWorkPictureSize& size : kWorkPictureSizes) {
            const QString doubled = dir_.filePath(
                QStringLiteral("%1/%2@2x.jpg")
                    .arg(QLatin1StringView(size.Folder), QLatin1StringView(row.name)));
            const QSize noPicture(0, 0);
            EXPECT_EQ(QImage(doubled).size(),
                      row.doubled && size.Doubles ? size.Size * kDoubleScale : noPicture)
                << row.name << ' ' << size.Folder;
        }
    }
}

// sRGB green is converted into Display P3 values, so the big picture shows near-pure green only if
// the maker applies the photo's profile.
TEST_F(PhotoPictures, ColoursComeFromThePhotosProfileIntoSrgb)
{
    // sRGB's own green, as a phone's Display P3 photo holds it.
    const VImage green =
        VImage::black(64, 64, VImage::option()->set("bands", 3))
            .linear({0, 0, 0}, {0, 255, 0})
            .cast(VIPS_FORMAT_UCHAR)
            .copy(VImage::option()->set("interpretation", VIPS_INTERPRETATION_sRGB))
            .icc_transform("p3", VImage::option()->set("input_profile", "srgb"));
    const QString photo = dir_.filePath(QStringLiteral("p3.jpg"));
    green.jpegsave(photo.toLocal8Bit().constData());
    ASSERT_FALSE(WriteWorkPictures(photo, dir_.path(), "w-1"));
    const QColor shown = Picture("images/big").pixelColor(10, 10);
    EXPECT_LT(shown.red(), 20);
    EXPECT_GT(shown.green(), 235);
}

TEST_F(PhotoPictures, AFileThatIsNoPhotoIsToldAndWritesNothing)
{
    const QString photo = dir_.filePath(QStringLiteral("notes.jpg"));
    QFile notes(photo);
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("no picture");
    notes.close();
    const std::optional<std::string> failure = WriteWorkPictures(photo, dir_.path(), "w-1");
    ASSERT_TRUE(failure);
    EXPECT_FALSE(failure->empty());
    // No small picture may exist, so loading it gives a null image.
    EXPECT_TRUE(Picture("images/small").isNull());
}

} // namespace
