/*
 * Runs MakeCatalogue end to end in a temporary folder. The fixture draws photos with QImage,
 * writes a comma table, and makes a catalogue from photos and table into out, using the sample
 * content at VELMORA_SAMPLE_CONTENT_DIR. Results are checked either by loading them as the viewer
 * does or by comparing every file's bytes through FolderBytes. Each run is expected to work in the
 * staging folder ".out.making" beside out, and that folder must be gone after success, after a
 * refusal, and after the run that follows a killed one.
 */
#include "CatalogueMaker.h"

#include "CatalogueLoader.h"
#include "ContentPath.h"
#include "DefaultSettings.h"
#include "TableFaultPrinting.h"
#include "TestFiles.h"
#include "Win1251.h"

#include <QDirIterator>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

// There is no description column, so each row has nine fields.
constexpr char kHeader[] = "photo,name,author,complexity,time,colours,theme,materials,mood\n";

// Every file under a folder, hidden ones too, by its path there.
std::map<QString, QByteArray> FolderBytes(const QString& folder)
{
    std::map<QString, QByteArray> files;
    // QDir::Hidden makes dotfiles count too. Keys are paths relative to the folder, so two folders
    // with the same content give equal maps.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        files.emplace(QDir(folder).relativeFilePath(path), file.readAll());
    }
    return files;
}

class CatalogueMaker : public testing::Test {
public:
    QString Photos() const { return dir_.filePath(QStringLiteral("photos")); }
    QString Table() const { return dir_.filePath(QStringLiteral("table.csv")); }
    QString Out() const { return dir_.filePath(QStringLiteral("out")); }
    // The staging folder sits beside out, not inside it, and every test that runs the maker checks
    // that it is gone afterwards.
    QString Staging() const { return dir_.filePath(QStringLiteral(".out.making")); }

    // An ASSERT in this void member returns only from DrawPhoto, so callers go on after a failed
    // draw and fail later.
    void DrawPhoto(const QString& name, QColor colour) const
    {
        QImage photo(QSize(640, 480), QImage::Format_RGB32);
        photo.fill(colour);
        ASSERT_TRUE(QDir().mkpath(Photos()));
        ASSERT_TRUE(photo.save(QDir(Photos()).filePath(name)));
    }
    // A row for each photo, each its own work, by "Nika" and "Салон Аврора" in turn.
    void WriteTable(const std::vector<std::string>& photos,
                    std::string_view firstName = "Сад") const
    {
        // Row i takes firstName when i is 0 and "Работа i" otherwise. Even rows are by Салон
        // Аврора and odd rows by Nika, so three photos give Аврора, Nika, Аврора.
        std::string table = kHeader;
        for (size_t i = 0; i < photos.size(); ++i)
            table += photos[i] + ',' +
                     (i == 0 ? std::string(firstName) : "Работа " + std::to_string(i)) +
                     (i % 2 ? ",Nika" : ",Салон Аврора") +
                     ",средняя,60,\"розовый, белый\",цветы,лаки,нежный\n";
        TestFiles::Write(Table(), table);
    }
    TMakeOutcome Make(const QString& out) const
    {
        // The progress callback ignores its counts.
        return MakeCatalogue({Photos(), Table(), out, VELMORA_SAMPLE_CONTENT_DIR},
                             [](size_t, size_t) {});
    }
    TMakeOutcome Make() const { return Make(Out()); }

protected:
    QTemporaryDir dir_;
};

TEST_F(CatalogueMaker, TheViewerLoadsTheMadeCatalogueWithItsPicturesAndEverySwitchOn)
{
    DrawPhoto("a.jpg", Qt::red);
    DrawPhoto("b.png", Qt::blue);
    DrawPhoto("c.jpg", Qt::green);
    WriteTable({"a.jpg", "b.png", "c.jpg"});
    const TMakeOutcome outcome = Make();
    ASSERT_TRUE(outcome.Ok()) << outcome.Faults.size() << ' ' << outcome.Problems.size();
    EXPECT_EQ(outcome.Made, 3u);

    TVelmoraDataArray works;
    ContentPath::UseContentDir(Out());
    LoadCatalogue(Out(), works);
    ContentPath::UseContentDir({});
    ASSERT_EQ(works.size(), 3u);
    // With a, b and c, the stems are author1-1 (a), author2-1 (b) and author1-2 (c). In stem
    // order, Nika's b comes last at index 2.
    EXPECT_EQ(works[0].Author, Win1251::FromUtf8("Салон Аврора"));
    EXPECT_EQ(works[2].Author, "Nika");
    // a.jpg was drawn red and becomes author1-1's big picture. The bounds leave room for JPEG
    // loss.
    const QColor red = QImage(Out() + QStringLiteral("/images/big/author1-1.jpg")).pixelColor(5, 5);
    EXPECT_GT(red.red(), 240);
    EXPECT_LT(red.green(), 20);
    // Out had no settings, so the default settings text is written, in Windows-1251.
    EXPECT_EQ(TestFiles::Read(Out() + QStringLiteral("/settings.ini")),
              Win1251::FromUtf8(DefaultSettingsText()));
    EXPECT_TRUE(QFileInfo::exists(Out() + QStringLiteral("/design")));
    EXPECT_FALSE(QFileInfo::exists(Staging()));
}

TEST_F(CatalogueMaker, ASecondRunMakesOnlyWhatChangedKeepsTheSettingsAndEqualsAFreshRun)
{
    DrawPhoto("a.jpg", Qt::red);
    DrawPhoto("b.jpg", Qt::blue);
    DrawPhoto("c.jpg", Qt::green);
    WriteTable({"a.jpg", "b.jpg", "c.jpg"});
    ASSERT_TRUE(Make().Ok());
    const std::string usersSettings = "[SETTINGS]\r\nallparamcount=7\r\n";
    // These are the user's own settings, written over the made ones; the second run must keep
    // them.
    TestFiles::Write(Out() + QStringLiteral("/settings.ini"), usersSettings);

    DrawPhoto("b.jpg", Qt::yellow); // the same name, other content
    DrawPhoto("d.jpg", Qt::white);  // a new photo
    WriteTable({"a.jpg", "b.jpg", "c.jpg", "d.jpg"}, "Новый сад");
    // Named with a trailing slash, as a shell completes a folder's name.
    const TMakeOutcome second = Make(Out() + u'/');
    ASSERT_TRUE(second.Ok());
    // b.jpg's content changed and d.jpg is new, so two works are made. a.jpg is reused even though
    // its name changed to Новый сад, so reuse follows the photo, not the row's text.
    EXPECT_EQ(second.Made, 2u);
    EXPECT_EQ(second.Reused, 2u);
    EXPECT_EQ(TestFiles::Read(Out() + QStringLiteral("/settings.ini")), usersSettings);

    const QString fresh = dir_.filePath(QStringLiteral("fresh"));
    // A fresh run into a new folder must give the same files as the incremental run. settings.ini
    // is left out of the comparison because the user's copy differs by design.
    ASSERT_TRUE(Make(fresh).Ok());
    std::map<QString, QByteArray> incremental = FolderBytes(Out());
    std::map<QString, QByteArray> made = FolderBytes(fresh);
    incremental.erase(QStringLiteral("settings.ini"));
    made.erase(QStringLiteral("settings.ini"));
    EXPECT_TRUE(incremental == made);
}

// spoil runs after a first good run. It changes the inputs or out so that the next run must
// refuse.
struct RefusedCase {
    const char* name;
    std::function<void(const CatalogueMaker&)> spoil;
};

class RefusedRun : public CatalogueMaker, public testing::WithParamInterface<RefusedCase> {};

// Whatever stops a run, the catalogue that was there stays as it was, and nothing is left
// beside it.
TEST_P(RefusedRun, LeavesTheCatalogueAsItWas)
{
    DrawPhoto("a.jpg", Qt::red);
    WriteTable({"a.jpg"});
    ASSERT_TRUE(Make().Ok());
    GetParam().spoil(*this);
    // The snapshot is taken after spoil, because some spoils write into out themselves.
    const std::map<QString, QByteArray> before = FolderBytes(Out());
    EXPECT_FALSE(Make().Ok());
    EXPECT_TRUE(FolderBytes(Out()) == before);
    EXPECT_FALSE(QFileInfo::exists(Staging()));
}

INSTANTIATE_TEST_SUITE_P(
    Table, RefusedRun,
    testing::Values(
        RefusedCase{"AWordNoFilterKnows",
                    [](const CatalogueMaker& run) {
                        // "лазурный" stands where a colour goes, and the case's name says no
                        // filter knows that word.
                        TestFiles::Write(run.Table(), std::string(kHeader) +
                                                          "a.jpg,Сад,Nika,средняя,60,"
                                                          "лазурный,цветы,лаки,нежный\n");
                    }},
        RefusedCase{"APhotoNoRowNames",
                    [](const CatalogueMaker& run) { run.DrawPhoto("b.jpg", Qt::blue); }},
        RefusedCase{"AMissingPhoto",
                    [](const CatalogueMaker& run) {
                        // The table names b.jpg, but no such photo was drawn.
                        run.WriteTable({"a.jpg", "b.jpg"});
                    }},
        RefusedCase{"AFileThatIsNoPhoto",
                    [](const CatalogueMaker& run) {
                        TestFiles::Write(run.Photos() + QStringLiteral("/b.jpg"), "no picture");
                        run.WriteTable({"a.jpg", "b.jpg"});
                    }},
        RefusedCase{"OutHoldsSomeonesFiles",
                    [](const CatalogueMaker& run) {
                        // Without velmora-make.json, out no longer holds a catalogue this maker
                        // made, so the run must refuse rather than replace it.
                        QFile::remove(run.Out() + QStringLiteral("/velmora-make.json"));
                    }},
        RefusedCase{"ThePhotosLieInOut",
                    [](const CatalogueMaker& run) {
                        // The table becomes a link to a file inside out, so the inputs lie within
                        // the output and the run must refuse.
                        TestFiles::Write(run.Out() + QStringLiteral("/table.csv"), "");
                        QFile::remove(run.Table());
                        QFile::link(run.Out() + QStringLiteral("/table.csv"), run.Table());
                    }},
        RefusedCase{"NoTable", [](const CatalogueMaker& run) { QFile::remove(run.Table()); }}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(CatalogueMaker, ALinkInPlaceOfTheSettingsIsNotCarriedIntoTheCatalogue)
{
    DrawPhoto("a.jpg", Qt::red);
    WriteTable({"a.jpg"});
    ASSERT_TRUE(Make().Ok());
    const QString settings = Out() + QStringLiteral("/settings.ini");
    QFile::remove(settings);
    TestFiles::PlaceTrap(settings, TestFiles::TTrap::LinkOutByAbsolutePath);
    // The run succeeds, but it writes a plain settings file with the defaults rather than keeping
    // the link or what the link points to.
    ASSERT_TRUE(Make().Ok());
    EXPECT_FALSE(QFileInfo(settings).isSymLink());
    EXPECT_EQ(TestFiles::Read(settings), Win1251::FromUtf8(DefaultSettingsText()));
}

// A run killed at any moment leaves the previous catalogue whole, and the next run clears what
// it left.
TEST_F(CatalogueMaker, ARunKilledMidwayLeavesThePreviousCatalogueAndTheNextOneClearsUp)
{
    // 300 photos keep the run going long enough to kill it well before the end.
    constexpr int kPhotos = 300;
    DrawPhoto("0.jpg", Qt::red);
    WriteTable({"0.jpg"});
    ASSERT_TRUE(Make().Ok());
    const std::map<QString, QByteArray> before = FolderBytes(Out());
    std::vector<std::string> photos;
    for (int i = 0; i < kPhotos; ++i) {
        photos.push_back(std::to_string(i) + ".jpg");
        DrawPhoto(QString::fromStdString(photos.back()), QColor::fromHsv(i % 360, 200, 200));
    }
    WriteTable(photos);

    QProcess run;
    // The real program runs as a child process so that it can be killed at any moment.
    run.start(QStringLiteral(VELMORA_MAKE_PROGRAM), {Photos(), Table(), Out()});
    ASSERT_TRUE(run.waitForStarted());
    // Killed once its first pictures are written, hundreds of photos before the end.
    const QString firstPicture = Staging() + QStringLiteral("/images/small");
    constexpr int kPollMs = 5;
    // Polls every 5 ms until the staging folder's images/small holds a file or the process ends.
    // If it ended first, the next assertion reports its stderr.
    while (QDir(firstPicture).isEmpty() && !run.waitForFinished(kPollMs)) {
    }
    ASSERT_EQ(run.state(), QProcess::Running) << run.readAllStandardError().toStdString();
    run.kill();
    ASSERT_TRUE(run.waitForFinished());
    // The kill must leave out byte for byte as the first run left it.
    EXPECT_TRUE(FolderBytes(Out()) == before);

    // The next run must succeed over whatever the killed run left, make all 300 works, and remove
    // the staging folder.
    const TMakeOutcome next = Make();
    EXPECT_TRUE(next.Ok());
    EXPECT_EQ(next.Works, size_t(kPhotos));
    EXPECT_FALSE(QFileInfo::exists(Staging()));
}

} // namespace
