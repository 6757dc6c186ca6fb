/*
 * Checks the path from a table to a catalogue and back. ReadWorkTable parses the table text into
 * works and faults, PlanCatalogue gives each work a file stem, and IndexText and WorkText write
 * the index and each work's page in Windows-1251. LoadCatalogue and ReadEveryWork then read them
 * back as the viewer does. A second test exports a written catalogue, remakes it and expects the
 * same bytes, and a third checks that WorkPageHtml escapes table text. ContentProblems must be
 * recording around the loading so that every complaint reaches the empty check.
 */
#include "CatalogueIndex.h"

#include "CatalogueLoader.h"
#include "ContentProblems.h"
#include "TableExport.h"
#include "TestFiles.h"
#include "Win1251.h"
#include "WorkPage.h"

#include <gtest/gtest.h>

namespace {

// Semicolons and CRLF endings are used throughout. The first description is quoted because it
// holds a line break, the second row's description is empty, and two rows share an author so stems
// are numbered per author.
constexpr std::string_view kTable =
    "photo;name;author;complexity;time;colours;theme;materials;mood;description\r\n"
    "1.jpg;Сад;Салон Аврора;низкая;30;белый;цветы;лаки;нежный;\"Весна\nи лето\"\r\n"
    "2.jpg;Волна;Nika;высокая;120;синий, белый;абстракция;фольга;спокойный;\r\n"
    "3.jpg;Луна;Салон Аврора;средняя;45;золотой;узоры;глиттер, страз;агрессивный;Ночь\r\n";

// Writes the catalogue velmora-make makes of the table's works (all but their pictures).
void WriteCatalogue(const TestFiles::TContentFolder& folder, const std::vector<TTableWork>& works)
{
    // Stems runs parallel to works: Stems[i] names the html page of works[i].
    const TCataloguePlan plan = PlanCatalogue(works);
    TestFiles::Write(folder.filePath("velmora.ini"), Win1251::FromUtf8(IndexText(works, plan)));
    for (size_t i = 0; i < works.size(); ++i)
        TestFiles::Write(
            folder.filePath(QString::fromStdString("html/" + plan.Stems[i] + ".htm.txt")),
            Win1251::FromUtf8(WorkText(works[i])));
}

// What velmora-make writes for a table, the viewer reads back whole, and its checker passes.
TEST(CatalogueIndex, TheViewerLoadsTheTablesWorksByTheirAuthorsAndTheCheckerPassesThem)
{
    const TWorkTable table = ReadWorkTable(kTable);
    // The streamed message is built only when the assertion fails, so Faults[0] is read only when
    // there is one.
    ASSERT_TRUE(table.Faults.empty()) << table.Faults[0].What;
    // Stems follow table order and number each work within its author. Салон Аврора is author1
    // with rows 1 and 3, and Nika is author2, which gives author1-1, author2-1, author1-2.
    EXPECT_EQ(PlanCatalogue(table.Works).Stems,
              (std::vector<std::string>{"author1-1", "author2-1", "author1-2"}));
    TestFiles::TContentFolder folder;
    WriteCatalogue(folder, table.Works);
    // Both LoadCatalogue and ReadEveryWork run while recording, so a problem reported by either
    // fails the check.
    ContentProblems::StartRecording();
    TVelmoraDataArray works;
    LoadCatalogue(folder.path(), works);
    ReadEveryWork(folder.path());
    EXPECT_TRUE(ContentProblems::StopRecording().empty());

    // The loader gives works in stem order (author1-1, author1-2, author2-1), so the table's third
    // row, the moon, is index 1.
    ASSERT_EQ(works.size(), 3u);
    EXPECT_EQ(works[0].FileName, "author1-1");
    EXPECT_EQ(works[1].FileName, "author1-2");
    EXPECT_EQ(works[2].FileName, "author2-1");
    const TVelmoraData& moon = works[1];
    EXPECT_EQ(moon.Author, Win1251::FromUtf8("Салон Аврора"));
    EXPECT_EQ(moon.Name, Win1251::FromUtf8("Луна"));
    EXPECT_EQ(moon.Time, 45);
    EXPECT_EQ(moon.Complicate, Win1251::FromUtf8("средняя"));
    EXPECT_EQ(moon.Materials, Win1251::FromUtf8("глиттер, страз"));
    EXPECT_EQ(moon.Temper, Win1251::FromUtf8("агрессивный"));
    EXPECT_EQ(moon.Color, Win1251::FromUtf8("золотой"));
    EXPECT_EQ(moon.Theme, Win1251::FromUtf8("узоры"));
    // A description with a line break becomes one text line per line. The wave's empty description
    // leaves its name as its only line.
    EXPECT_EQ(*works[0].Text,
              (TStringList{Win1251::FromUtf8("Весна"), Win1251::FromUtf8("и лето")}));
    EXPECT_EQ(*works[2].Text, TStringList{Win1251::FromUtf8("Волна")});
}

// A catalogue's table, exported and made again, is the same catalogue.
TEST(CatalogueIndex, AnExportedTableMakesTheSameCatalogue)
{
    TestFiles::TContentFolder first;
    WriteCatalogue(first, ReadWorkTable(kTable).Works);
    // ExportTable's output goes straight into ReadWorkTable, so it must be text that reader
    // accepts without faults.
    const TWorkTable exported = ReadWorkTable(ExportTable(first.path()));
    ASSERT_TRUE(exported.Faults.empty()) << exported.Faults[0].What;
    TestFiles::TContentFolder second;
    WriteCatalogue(second, exported.Works);
    // The index and two pages are compared byte for byte between the first and the remade
    // catalogue.
    for (const char* file : {"velmora.ini", "html/author1-1.htm.txt", "html/author2-1.htm.txt"})
        EXPECT_EQ(TestFiles::Read(second.filePath(QString::fromLatin1(file))),
                  TestFiles::Read(first.filePath(QString::fromLatin1(file))))
            << file;
    // The exported photo column names each work's stem plus ".jpg", not the table's original
    // "1.jpg".
    EXPECT_EQ(exported.Works[0].Photo, "author1-1.jpg");
}

// A table's texts reach the work page as text: none of them adds markup.
TEST(CatalogueIndex, TheWorkPageEscapesEveryValueOfTheTable)
{
    TTableWork work;
    work.Name = "<script>alert(1)</script>";
    work.Author = "Nika & \"Co\"";
    work.Complexity = "высокая";
    work.Description = "<img src=x onerror=alert(2)>\nline two";
    const std::string page = WorkPageHtml(work);
    EXPECT_EQ(page.find("<script>"), std::string::npos);
    EXPECT_EQ(page.find("<img src=x"), std::string::npos);
    EXPECT_NE(page.find("<h1>&lt;script&gt;alert(1)&lt;/script&gt;</h1>"), std::string::npos);
    EXPECT_NE(page.find("by Nika &amp; &quot;Co&quot;"), std::string::npos);
    EXPECT_NE(page.find("<p>line two</p>"), std::string::npos);
    // The complexity "высокая" must show as "hard" beside difficulty_small_3.jpg.
    EXPECT_NE(page.find("difficulty_small_3.jpg\">Complexity</td><td>hard"), std::string::npos);
}

} // namespace
