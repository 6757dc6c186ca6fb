#include "CatalogueWriter.h"

#include "CatalogueFiles.h"
#include "ContentFolder.h"

namespace CatalogueWriter {

std::string StemOf(const TSampleAuthor& author, size_t index)
{
    return std::string(author.Id) + '-' + std::to_string(index + 1);
}

void Write(ContentFolder& folder)
{
    // The authors keep the ids the viewer has built in, so their works' files keep their names.
    TCataloguePlan plan;
    std::vector<TTableWork> works;
    for (const TSampleAuthor& author : SampleCatalogue::Authors()) {
        plan.Authors.push_back(
            {std::string(author.Id), std::string(author.Name), std::string(author.Speciality)});
        for (size_t i = 0; i < author.Works.size(); ++i) {
            works.push_back(SampleCatalogue::TableWorkOf(author, author.Works[i]));
            plan.Stems.push_back(StemOf(author, i));
        }
    }
    WriteCatalogueFiles(folder, works, plan, "All pictures of this catalogue were drawn for it.");
}

} // namespace CatalogueWriter
