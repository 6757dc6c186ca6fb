#pragma once

#include <QImage>
#include <QString>

class ContentFolder;

// Encodes pictures for the content set. Same picture, same bytes: fixed quality, no sampling
// loss on colour edges, and no time stamp or comment in the file.
namespace JpegWriter {

// False when the file cannot be written.
[[nodiscard]] bool Write(const QImage& image, const QString& path);

// Writes into the content; a picture of device pixel ratio 2 goes to "name@2x.jpg" beside
// "name.jpg".
void WriteInto(ContentFolder& folder, QStringView relative, const QImage& image);

} // namespace JpegWriter
