/*
 * Encodes a QImage as JPEG in memory with libjpeg and writes the bytes through QSaveFile, so a
 * finished file appears only when commit succeeds. WriteInto turns a name relative to the content
 * folder into a path, creates the missing directories, adds "@2x" to the name for high-density
 * pictures and reports any failure to the folder.
 */
#include "JpegWriter.h"

#include "ContentFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>
#include <jpeglib.h>
#include <vector>

namespace JpegWriter {
namespace {

constexpr int kQuality = 92;

// Encodes into memory; the pictures are small enough to hold twice.
QByteArray Encode(const QImage& image)
{
    // RGB888 gives tightly packed rows of 3 bytes per pixel, which is the layout input_components
    // = 3 and JCS_RGB describe.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    jpeg_compress_struct cinfo;
    jpeg_error_mgr errors;
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_compress(&cinfo);

    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // libjpeg allocates the buffer and grows it while compressing; size holds its length after
    // jpeg_finish_compress.
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = JDIMENSION(rgb.width());
    cinfo.image_height = JDIMENSION(rgb.height());
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // jpeg_set_defaults reads in_color_space, so it has to come after the colour space is set.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, kQuality, TRUE);
    cinfo.optimize_coding = TRUE;
    // Full colour resolution keeps thin lines and small type clean.
    for (int c = 0; c < cinfo.num_components; ++c) {
        cinfo.comp_info[c].h_samp_factor = 1;
        cinfo.comp_info[c].v_samp_factor = 1;
    }
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(int(cinfo.next_scanline)));
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);

    QByteArray bytes(reinterpret_cast<const char*>(buffer), qsizetype(size));
    std::free(buffer);
    return bytes;
}

} // namespace

bool Write(const QImage& image, const QString& path)
{
    if (image.isNull())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(Encode(image));
    return file.commit();
}

void WriteInto(ContentFolder& folder, QStringView relative, const QImage& image)
{
    // A picture drawn at twice the scale goes beside its ordinary one, as "name@2x.jpg".
    QString name = relative.toString();
    if (image.devicePixelRatio() > 1)
        name.insert(name.lastIndexOf(u'.'), QStringLiteral("@2x"));
    const QString path = folder.PathOf(name);
    QDir().mkpath(QFileInfo(path).path());
    if (!Write(image, path))
        folder.Fail(name);
}

} // namespace JpegWriter
