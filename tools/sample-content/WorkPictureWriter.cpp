/*
 * Paints three pictures of every sample work and writes them as JPEGs. For each author, in the
 * order Authors returns them, and each work index, CatalogueWriter::StemOf gives a stem. The stem
 * names the files and seeds the painting. kLayouts pairs each entry of kWorkPictureSizes with
 * painter settings, and the static_assert keeps the two arrays the same length.
 */
#include "WorkPictureWriter.h"

#include "CatalogueWriter.h"
#include "ContentFolder.h"
#include "JpegWriter.h"
#include "NailPainter.h"
#include "SeededRandom.h"
#include "WorkPictures.h"

#include <array>

namespace WorkPictureWriter {
namespace {

// How each of a work's pictures is painted, in the order of kWorkPictureSizes.
constexpr std::array<NailPainter::TPictureLayout, 3> kLayouts = {{
    {kWorkPictureSizes[0].Size, 3, false},
    {kWorkPictureSizes[1].Size, 2, true},
    {kWorkPictureSizes[2].Size, 4, false},
}};
static_assert(kLayouts.size() == kWorkPictureSizes.size());

} // namespace

void Write(ContentFolder& folder)
{
    for (const TSampleAuthor& author : SampleCatalogue::Authors()) {
        for (size_t i = 0; i < author.Works.size(); ++i) {
            const std::string stem = CatalogueWriter::StemOf(author, i);
            // Computed once per work, so all three sizes of a work are painted from the same seed.
            const uint64_t seed = SeededRandom::SeedOf(stem);
            for (size_t size = 0; size < kLayouts.size(); ++size) {
                // The path is the size's folder, a slash, then the stem with .jpg. One work
                // therefore gets the same file name in each of the three folders.
                JpegWriter::WriteInto(folder,
                                      QStringLiteral("%1/%2.jpg")
                                          .arg(QLatin1StringView(kWorkPictureSizes[size].Folder),
                                               QString::fromStdString(stem)),
                                      NailPainter::Paint(author.Works[i], kLayouts[size], seed));
            }
        }
    }
}

} // namespace WorkPictureWriter
