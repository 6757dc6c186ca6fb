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

// The table to fill in names every photo once, and reads back with only the photos filled.
TEST(PhotoFolder, TheBlankTableHasARowForEveryPhoto)
{
    TestFiles::TContentFolder folder;
    for (const char* file : {"b.webp", "a/c.jpeg", "notes.txt"})
        TestFiles::Write(folder.filePath(QString::fromLatin1(file)), "x");
    const TWorkTable table = ReadWorkTable(BlankTable(folder.path()));
    ASSERT_EQ(table.Works.size(), 2u);
    EXPECT_EQ(table.Works[0].Photo, "a/c.jpeg");
    EXPECT_EQ(table.Works[1].Photo, "b.webp");
    EXPECT_TRUE(MatchPhotos(folder.path(), table.Works).empty());
    EXPECT_EQ(table.Faults.front(), (TTableFault{2, "name", "Empty; every work needs one."}));
}

} // namespace
