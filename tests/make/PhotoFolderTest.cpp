#include "PhotoFolder.h"

#include "TableFaultPrinting.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

namespace {

TTableWork WorkOf(int line, std::string photo)
{
    TTableWork work;
    work.Line = line;
    work.Photo = std::move(photo);
    return work;
}

// Every photo a row names is there, and every photo there is named: or each is told.
TEST(PhotoFolder, ARowsMissingPhotoAndAPhotoNoRowNamesAreTold)
{
    TestFiles::TContentFolder folder;
    for (const char* file : {"a.jpg", "sub/b.HEIC", "c.png", "notes.txt"})
        TestFiles::Write(folder.filePath(QString::fromLatin1(file)), "x");
    const std::vector<TTableWork> works = {WorkOf(2, "a.jpg"), WorkOf(3, "sub\\b.HEIC"),
                                           WorkOf(4, "gone.webp")};
    EXPECT_EQ(
        MatchPhotos(folder.path(), works),
        (std::vector<TTableFault>{{4, "photo", "No such photo in the folder."},
                                  {0, "photo", "\"c.png\": a photo no row of the table names."}}));
}

} // namespace
