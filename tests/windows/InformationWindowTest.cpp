/*
 * Drives the information window, the fixture's info_, through its page, its own scroll bar, link
 * decisions, requests for new windows, the pop-up menu, saving and printing. Most tests serve a
 * page with GivenPage, show it with Open, act through simulated mouse and key events or page
 * script, then call Settle or WaitFor before reading state, because the web engine answers
 * asynchronously. Behaviour tied to time, such as arrow repeat and hints, runs on ticks_, which
 * the tests advance by hand instead of sleeping. Scrolling is checked twice over: ScrollOf reads
 * the page's own position, and ScrollBar().GetPosition() reads the thumb, which must come to match
 * it.
 */
#include "EventWait.h"
#include "FileSizeLimit.h"
#include "PageClick.h"
#include "ProfileFile.h"
#include "TestFiles.h"
#include "WindowLayout.h"
#include "Windows.h"
#include "WindowsFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace {

// Returns once everything posted to the event loop so far has been handled.
void HandleEventsPostedSoFar()
{
    // A zero-delay single shot is queued behind everything posted so far, so the flag turns true
    // only after those events have run.
    bool handled = false;
    QTimer::singleShot(0, [&] { handled = true; });
    // The ASSERT ends only this helper on a 5000 ms timeout; the failure is still recorded for the
    // test.
    ASSERT_TRUE(WaitFor([&] { return handled; }, 5000));
}

class InformationWindowTest : public BrowserWindowFixture {
protected:
    // The page position after one direct step down from the top: one line.
    int LineStep(TEmbeddedWB& browser, bool rootScrolls)
    {
        // Starting from the top makes the reported position equal to exactly one step.
        browser.SetScroll(0);
        std::optional<int> position;
        // The step reports through a callback once the page answers, so position stays empty until
        // then.
        browser.ScrollStep(TPageStep::Down, rootScrolls,
                           [&](TPageScroll scroll) { position = scroll.Position; });
        EXPECT_TRUE(WaitFor([&] { return position.has_value(); }, 5000));
        // Back at the top and settled, so the caller starts from position 0; on a timeout the
        // helper returns -1, which fails the caller's comparisons.
        browser.SetScroll(0);
        Settle(browser);
        return position.value_or(-1);
    }
};

TEST_F(InformationWindowTest, OpensCentredInTheMainWindowWithItsPage)
{
    Open(*info_, "about.htm");
    EXPECT_EQ(info_->geometry(),
              QRect(WindowLayout::kBrowserWindowPlace, WindowLayout::kBrowserWindow));
    // Besides the layout constant, the top-left is pinned to a fixed point so that a change in
    // either shows.
    EXPECT_EQ(info_->geometry().topLeft(), QPoint(87, 109)) << "centred in the main window";
    EXPECT_TRUE(info_->Browser().IsVisible());
    EXPECT_EQ(info_->Browser().View().geometry(), WindowLayout::kCatalogueBrowser);
}

TEST_F(InformationWindowTest, TheZoomButtonOpensTheAboutPageAndHideBrowserWindowsHidesIt)
{
    const QRect zoom = content_.ButtonBounds("zoom");
    QTest::mouseClick(main_, Qt::LeftButton, {}, zoom.center());
    EXPECT_TRUE(info_->isVisible());
    // The URL is awaited because the page loads after the window shows.
    EXPECT_TRUE(WaitFor([&] { return info_->Browser().Url().fileName() == "about.htm"; }, 10000));
    main_->HideBrowserWindows();
    EXPECT_FALSE(info_->isVisible());
}

// A click on a button leaves no hint behind: neither its hint shown over the window it opened,
// nor one the pointer brought with the click (a tap) that had no time to show yet.
TEST_F(InformationWindowTest, AClickLeavesNoHintBehind)
{
    // First part: the hint is shown after 500 ms of fake time, and the click that opens the window
    // must take it down.
    const QPoint zoom = content_.ButtonBounds("zoom").center();
    QTest::mouseMove(main_, zoom);
    ticks_.Advance(std::chrono::milliseconds(500));
    ASSERT_TRUE(WaitFor([] { return QToolTip::isVisible(); }, 3000));
    QTest::mouseClick(main_, Qt::LeftButton, {}, zoom);
    ASSERT_TRUE(info_->isVisible());
    EXPECT_TRUE(WaitFor([] { return !QToolTip::isVisible(); }, 3000));

    // Leaving and coming back starts a new hint wait with no time advanced, so the hint is
    // pending, not shown, when the click comes; the click must cancel it.
    QTest::mouseMove(main_, QPoint(2, 2));
    QTest::mouseMove(main_, zoom);
    ASSERT_TRUE(main_->Hint().IsWaiting());
    QTest::mouseClick(main_, Qt::LeftButton, {}, zoom);
    EXPECT_FALSE(main_->Hint().IsWaiting());
}

// standardsMode and height go to LongPage; rootScrolls is whether ScrollOf should report the root
// element as the one scrolling, and barVisible whether the window shows its scroll bar.
struct PageCase {
    const char* name;
    bool standardsMode;
    int height;
    bool rootScrolls;
    bool barVisible;
};

class PageScrolling : public InformationWindowTest, public testing::WithParamInterface<PageCase> {};

TEST_P(PageScrolling, OneWheelTurnMakesOneStepAndTheThumbFollows)
{
    // The page's scroll range is only what the engine reports, so each case pins the root-scroll
    // and bar results before measuring.
    const PageCase& test = GetParam();
    GivenPage("page.htm", LongPage(test.standardsMode, test.height));
    Open(*info_, "page.htm");
    EXPECT_EQ(ScrollOf(info_->Browser()).RootScrolls, test.rootScrolls);
    EXPECT_EQ(info_->ScrollBar().IsVisible(), test.barVisible);
    // The line size is measured on the page first, so the wheel step is compared with the page's
    // own step rather than a fixed pixel count.
    const int line = LineStep(info_->Browser(), test.rootScrolls);

    // -120 is one wheel notch downward; without a visible bar the page must not move at all.
    SendWheel(-120);
    Settle(info_->Browser());
    const TPageScroll after = ScrollOf(info_->Browser());
    EXPECT_EQ(after.Position, test.barVisible ? line : 0);
    // The thumb follows when the engine reports the page's new place, after the script's answer.
    if (test.barVisible) {
        EXPECT_TRUE(WaitFor([&] { return info_->ScrollBar().GetPosition() == line; }, 5000))
            << "the thumb stays at " << info_->ScrollBar().GetPosition();
    }

    // One notch back up returns to 0 in every case.
    SendWheel(120);
    Settle(info_->Browser());
    EXPECT_EQ(ScrollOf(info_->Browser()).Position, 0);
}

INSTANTIATE_TEST_SUITE_P(Table, PageScrolling,
                         testing::Values(PageCase{"RootScrolling", true, 3000, true, true},
                                         PageCase{"BodyScrolling", false, 3000, false, true},
                                         PageCase{"ShortPage", true, 100, false, false}),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(InformationWindowTest, HomeAndEndJumpAndTheThumbGoesWithThem)
{
    // LongPage's default height is used here.
    GivenPage("page.htm", LongPage(true));
    Open(*info_, "page.htm");
    const TPageScroll top = ScrollOf(info_->Browser());
    // Open measures the page, and the page must still be at the top afterwards.
    EXPECT_EQ(top.Position, 0) << "the probe leaves a page at the top where it was";

    SendKey(Qt::Key_End);
    Settle(info_->Browser());
    const TPageScroll end = ScrollOf(info_->Browser());
    // End goes to the full range, no further.
    EXPECT_EQ(end.Position, end.Range) << "the page stops at its end";
    EXPECT_TRUE(WaitFor([&] { return info_->ScrollBar().GetPosition() == end.Range; }, 5000))
        << "the thumb stops with it";

    SendKey(Qt::Key_Home);
    Settle(info_->Browser());
    EXPECT_EQ(ScrollOf(info_->Browser()).Position, 0);
    EXPECT_TRUE(WaitFor([&] { return info_->ScrollBar().GetPosition() == 0; }, 5000))
        << "the thumb goes back with it";
}

// The page scrolls by itself as the focus moves through its links, or as its script says.
TEST_F(InformationWindowTest, TheThumbFollowsThePageHoweverItScrolls)
{
    // The link lies below 2000 px of empty space, so moving the focus onto it makes the engine
    // scroll on its own.
    GivenPage("page.htm", "<!DOCTYPE html><div style=\"height:2000px\"></div>"
                          "<a id=\"far\" href=\"#\">far</a><div style=\"height:2000px\"></div>");
    Open(*info_, "page.htm");
    const auto thumbWithPage = [&] {
        return info_->ScrollBar().GetPosition() == ScrollOf(info_->Browser()).Position;
    };
    info_->Browser().View().setFocus();
    SendKey(Qt::Key_Tab);
    EXPECT_TRUE(WaitFor([&] { return ScrollOf(info_->Browser()).Position > 0; }, 5000));
    EXPECT_TRUE(WaitFor(thumbWithPage, 5000)) << "after the focus";

    // A scroll made by the page's script must reach the thumb too, at exactly 700.
    info_->Browser().View().page()->runJavaScript("window.scrollTo(0, 700)");
    EXPECT_TRUE(WaitFor([&] { return info_->ScrollBar().GetPosition() == 700; }, 5000))
        << "after the script";
}

TEST_F(InformationWindowTest, TwoVisibleWindowsBothScrollOnOneWheelTurn)
{
    GivenPage("page.htm", LongPage(true));
    // A second window on the same host, opened on the same page; both are visible, and one wheel
    // notch must scroll both.
    TSealed<TfChHtmlViewInfo1> second(program_->HostOf(0));
    Open(*info_, "page.htm");
    Open(second, "page.htm");
    SendWheel(-120);
    Settle(info_->Browser());
    Settle(second.Browser());
    EXPECT_GT(ScrollOf(info_->Browser()).Position, 0);
    EXPECT_GT(ScrollOf(second.Browser()).Position, 0);
}

TEST_F(InformationWindowTest, HoldingTheDownArrowRepeatsFromTheFourthTick)
{
    GivenPage("page.htm", LongPage(true, 20000));
    Open(*info_, "page.htm");
    const int line = LineStep(info_->Browser(), true);
    // One tick is 100 ms of fake time followed by a settled page.
    const auto tick = [&] {
        ticks_.Advance(std::chrono::milliseconds(100));
        Settle(info_->Browser());
    };

    // The arrow repeats from the fourth tick, one line per tick after that.
    QTest::mousePress(info_, Qt::LeftButton, {}, DownArrow());
    for (int i = 0; i < 3; ++i)
        tick();
    EXPECT_EQ(ScrollOf(info_->Browser()).Position, 0) << "no repeat within three ticks";
    tick();
    EXPECT_EQ(ScrollOf(info_->Browser()).Position, line) << "the fourth tick steps";
    tick();
    EXPECT_EQ(ScrollOf(info_->Browser()).Position, 2 * line);
    // The release adds one more step, so a held arrow steps on release as a quick click does.
    QTest::mouseRelease(info_, Qt::LeftButton, {}, DownArrow());
    Settle(info_->Browser());
    EXPECT_EQ(ScrollOf(info_->Browser()).Position, 3 * line) << "the release adds one step";
    tick();
    EXPECT_EQ(ScrollOf(info_->Browser()).Position, 3 * line) << "nothing held, nothing repeats";
}

// A window at rest wakes nobody: its clocks run only while a press is held or a hint is to be
// switched back on, and the main window's only until its picture is up to date.
TEST_F(InformationWindowTest, ClocksRunOnlyWhileTheyHaveSomethingToDo)
{
    GivenPage("page.htm", LongPage(true));
    Open(*info_, "page.htm");
    // Each count advances fake time by 100 ms.
    const auto ticks = [&](int count) {
        for (int i = 0; i < count; ++i)
            ticks_.Advance(std::chrono::milliseconds(100));
    };
    ticks(2);
    // RunningClocks counts the timers still running on the fake clock; none should run once the
    // window is at rest.
    EXPECT_EQ(ticks_.RunningClocks(), 0u) << "at rest after start";

    // Moving over the information window and then onto the main window starts a hint clock.
    QTest::mouseMove(info_, QPoint(300, 20));
    QTest::mouseMove(main_, QPoint(20, 740));
    EXPECT_GT(ticks_.RunningClocks(), 0u);
    ticks(2);
    EXPECT_EQ(ticks_.RunningClocks(), 0u) << "at rest once the hint is armed";

    // A held press needs its clock for the repeat, for as long as it is held.
    QTest::mousePress(info_, Qt::LeftButton, {}, DownArrow());
    ticks(6);
    EXPECT_GT(ticks_.RunningClocks(), 0u) << "a held press keeps counting";
    QTest::mouseRelease(info_, Qt::LeftButton, {}, DownArrow());
    ticks(2);
    EXPECT_EQ(ticks_.RunningClocks(), 0u) << "at rest after the release";
}

TEST_F(InformationWindowTest, DraggingTheThumbScrollsThePageWithIt)
{
    GivenPage("page.htm", LongPage(true));
    Open(*info_, "page.htm");
    // Fixed offset from the up arrow to the thumb's place at the top of its track.
    const QPoint thumb = UpArrow() + QPoint(0, 12 + 22); // the thumb at the top of its track
    QTest::mousePress(info_, Qt::LeftButton, {}, thumb);
    QTest::mouseMove(info_, thumb + QPoint(0, 100));
    Settle(info_->Browser());
    const int position = info_->ScrollBar().GetPosition();
    // After a 100 px drag the thumb has moved, and the page must sit at exactly the thumb's
    // position.
    EXPECT_GT(position, 0);
    EXPECT_EQ(ScrollOf(info_->Browser()).Position, position);
    // The release ends the drag.
    QTest::mouseRelease(info_, Qt::LeftButton, {}, thumb + QPoint(0, 100));
}

TEST_F(InformationWindowTest, AQuickClickOnAnArrowStepsOnceOnRelease)
{
    GivenPage("page.htm", LongPage(true));
    Open(*info_, "page.htm");
    const int line = LineStep(info_->Browser(), true);
    // A press and release with no ticks between steps exactly one line; the up arrow returns to 0.
    QTest::mouseClick(info_, Qt::LeftButton, {}, DownArrow());
    Settle(info_->Browser());
    EXPECT_EQ(ScrollOf(info_->Browser()).Position, line);
    QTest::mouseClick(info_, Qt::LeftButton, {}, UpArrow());
    Settle(info_->Browser());
    EXPECT_EQ(ScrollOf(info_->Browser()).Position, 0);
}

TEST_F(InformationWindowTest, LinksWithANumberAreCancelledAndOthersFollowed)
{
    // Links whose address is a marker and a number, in the page or inside its frame, must be
    // cancelled; "<<1<<2" holds the marker twice and must be followed, so a page of that name is
    // served for it to reach.
    GivenPage("links.htm",
              "<!DOCTYPE html><html><body>"
              "<a id=work href=\"<<3\">work</a><a id=entry href=\">>1\">entry</a>"
              "<a id=twice href=\"<<1<<2\">twice</a><a id=plain href=\"about.htm\">about</a>"
              "<iframe id=frame src=\"frame.htm\"></iframe></body></html>");
    GivenPage("frame.htm", "<!DOCTYPE html><a id=work href=\"<<3\">work</a>");
    GivenPage("<<1<<2", ShortPage());
    Open(*info_, "links.htm");
    // What the window decided for each navigation it was asked about.
    std::vector<bool> cancelled;
    // The window's own decision is kept and called, and each result is recorded; true means
    // cancelled.
    const auto decide = info_->Browser().BeforeNavigate;
    info_->Browser().BeforeNavigate = [&](const QUrl& url) {
        cancelled.push_back(decide(url));
        return cancelled.back();
    };
    // A click is made by script in the page or in the frame's document; the helper waits until a
    // decision is recorded, and for a followed link also until the URL leaves links.htm.
    const auto click = [&](const char* id, const char* document = "document") {
        const size_t asked = cancelled.size();
        info_->Browser().View().page()->runJavaScript(
            QStringLiteral("%1.getElementById('%2').click()").arg(document, id));
        EXPECT_TRUE(WaitFor([&] { return cancelled.size() > asked; }, 5000)) << "not asked";
        if (cancelled.size() > asked && !cancelled[asked]) {
            EXPECT_TRUE(
                WaitFor([&] { return info_->Browser().Url().fileName() != "links.htm"; }, 5000));
        }
        Settle(info_->Browser());
        return info_->Browser().Url().fileName();
    };
    EXPECT_EQ(click("work"), "links.htm");
    EXPECT_EQ(click("entry"), "links.htm");
    EXPECT_EQ(click("work", "frame.contentDocument"), "links.htm") << "in a frame, as in the page";
    EXPECT_NE(click("twice"), "links.htm") << "the marker twice is no number: followed";
    // The followed link left the page, so it is opened again before the last click.
    Open(*info_, "links.htm");
    EXPECT_EQ(click("plain"), "about.htm");
}

struct NewWindowCase {
    const char* name;
    // settings is written as the user's settings; when empty nothing is written.
    const char* settings; // the user's own
    const char* answer;   // empty: no question expected
    // opened is whether the address must reach the fixture's Dialogs.Opened.
    bool opened;
    const char* address = "https://example.org/";
    bool hidden = false;                // the window is closed as the request arrives
    const char* catalogueSettings = ""; // what the catalogue shipped in its settings.ini
};

class NewWindows : public InformationWindowTest,
                   public testing::WithParamInterface<NewWindowCase> {};

TEST_P(NewWindows, OpenOutsideOnlyAsTheQuestionAllows)
{
    const NewWindowCase& test = GetParam();
    // Both settings files are written only when a case gives them.
    if (*test.settings)
        content_.WriteUserSettings(test.settings);
    if (*test.catalogueSettings)
        content_.WriteSettings(test.catalogueSettings);
    GivenPage("external.htm", QByteArray("<!DOCTYPE html><html><body><a id=out href=\"") +
                                  test.address + "\" target=\"_blank\">out</a></body></html>");
    Open(*info_, "external.htm");
    // Answers the question when it shows; a question not expected is answered "no".
    bool asked = false;
    QString site;
    QTimer answerer;
    answerer.setInterval(50);
    // Every 50 ms, once the question shows, its site is recorded and its button clicked; an
    // unexpected question is answered "no" and then fails the asked check.
    QObject::connect(&answerer, &QTimer::timeout, message_, [&] {
        if (!message_->isVisible())
            return;
        asked = true;
        site = message_->accessibleDescription();
        answerer.stop();
        const std::string section = *test.answer ? test.answer : "no";
        QTest::mouseClick(message_, Qt::LeftButton, {}, content_.ButtonBounds(section).center());
    });
    answerer.start();
    int requests = 0;
    // Counts the engine's requests; the hidden case hides the window inside the handler, before
    // the question can show.
    QObject::connect(info_->Browser().View().page(), &QWebEnginePage::newWindowRequested, info_,
                     [&](QWebEngineNewWindowRequest&) {
                         ++requests;
                         // Closed after the click, before the question could show.
                         if (test.hidden)
                             info_->hide();
                     });
    // A page of the content's scheme may not even ask for a file address: the engine refuses it
    // as the link is clicked; a click on the page's own anchor after it tells that is over.
    const bool refusedByTheEngine = QUrl(test.address).isLocalFile();
    if (refusedByTheEngine)
        info_->Browser().View().page()->runJavaScript(
            "var a = document.createElement('a'); a.id = 'after'; a.href = '#';"
            " a.textContent = 'after'; a.onclick = () => { document.title = 'clicked'; };"
            " document.body.appendChild(a);");
    ASSERT_TRUE(ClickPageElement(info_->Browser(), "out"));
    if (refusedByTheEngine) {
        ASSERT_TRUE(ClickPageElement(info_->Browser(), "after"));
    }
    ASSERT_TRUE(WaitFor(
        [&] {
            return refusedByTheEngine ? info_->Browser().View().page()->title() == "clicked"
                                      : requests == 1;
        },
        10000));
    // The request is handled, question and all, just after it arrives: that is over now.
    HandleEventsPostedSoFar();
    // A closed window's page answers no script until it shows again.
    if (!test.hidden)
        Settle(info_->Browser());
    // A refused file address gives no request at all; every other case gives exactly one.
    EXPECT_EQ(requests, refusedByTheEngine ? 0 : 1);
    EXPECT_EQ(asked, *test.answer != '\0');
    if (asked) {
        EXPECT_EQ(site, "example.org") << "the question names the site";
    }
    EXPECT_EQ(!content_.Dialogs.Opened.isEmpty(), test.opened);
    if (test.opened) {
        EXPECT_EQ(content_.Dialogs.Opened.value(0), QUrl(test.address));
    }
    // Whatever the answer, the window's own page stays where it was.
    EXPECT_EQ(info_->Browser().Url().fileName(), "external.htm");
}

// With the question off, ShowWebMessage_yn decides: missing or 1 refuses and 0 opens; with the
// question on it asks again whatever yn says. Mail, file and ssh addresses are never asked and
// never opened, even with yn=0; a hidden window asks nothing; and the same keys in the catalogue's
// settings.ini do not skip the question.
INSTANTIATE_TEST_SUITE_P(
    Table, NewWindows,
    testing::Values(
        NewWindowCase{"NoSettingsYes", "", "yes", true},
        NewWindowCase{"NoSettingsNo", "", "no", false},
        NewWindowCase{"QuestionOffAnswerUnknown", "[MESSAGES]\r\nshowwebmessage=0\r\n", "", false},
        NewWindowCase{"QuestionOffRefused",
                      "[MESSAGES]\r\nshowwebmessage=0\r\nShowWebMessage_yn=1\r\n", "", false},
        NewWindowCase{"QuestionOffAllowed",
                      "[MESSAGES]\r\nshowwebmessage=0\r\nShowWebMessage_yn=0\r\n", "", true},
        NewWindowCase{"QuestionOnAskedAgain",
                      "[MESSAGES]\r\nshowwebmessage=1\r\nShowWebMessage_yn=0\r\n", "no", false},
        NewWindowCase{"PlainWebAddress", "", "yes", true, "http://example.org/page"},
        NewWindowCase{"AMailAddressGoesNowhereUnasked", "", "", false, "mailto:a@example.org"},
        NewWindowCase{"ASkippedQuestionLetsNoMailOut",
                      "[MESSAGES]\r\nshowwebmessage=0\r\nShowWebMessage_yn=0\r\n", "", false,
                      "mailto:a@example.org"},
        NewWindowCase{"ADesktopEntryGoesNowhereUnasked", "", "", false,
                      "file:///usr/share/applications/velmora.desktop"},
        NewWindowCase{"AnSshAddressGoesNowhereUnasked", "", "", false, "ssh://example.org/"},
        NewWindowCase{"AHiddenWindowAsksNothing", "", "", false, "https://example.org/", true},
        NewWindowCase{"ACatalogueSwitchGivesNoConsent", "", "no", false, "https://example.org/",
                      false, "[MESSAGES]\r\nshowwebmessage=0\r\nShowWebMessage_yn=0\r\n"}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

// A global because the Qt message handler is a plain function pointer and cannot capture.
QStringList warnings;

void RecordWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtWarningMsg)
        warnings << message;
}

// A page that asks for windows at each of the user's clicks: asked once, refused without a
// question while it is open, and refused quietly once the user said no. One click asks once,
// however many windows its script opens.
TEST_F(InformationWindowTest, APageThatKeepsAskingForWindowsIsAskedOnce)
{
    // Each click on the link calls window.open five times.
    GivenPage("nagging.htm",
              "<!DOCTYPE html><html><body><a id=nag href=# style=\"display:block\" onclick=\""
              "for (var i = 0; i < 5; ++i) window.open('https://example.org/'); return false\">"
              "nag</a></body></html>");
    warnings.clear();
    const QtMessageHandler previousHandler = qInstallMessageHandler(RecordWarnings);
    QWebEnginePage& page = *info_->Browser().View().page();
    int requests = 0;
    QObject::connect(&page, &QWebEnginePage::newWindowRequested, info_,
                     [&](QWebEngineNewWindowRequest&) { ++requests; });
    int questions = 0;
    QTimer answerer;
    // While the first question is open the link is clicked again, so the second request comes with
    // the question showing; once two requests are in, the question is answered "no".
    QObject::connect(&answerer, &QTimer::timeout, message_, [&] {
        if (!message_->isVisible())
            return;
        if (questions == 0) {
            ++questions;
            ClickPageElement(info_->Browser(), "nag");
        } else if (requests >= 2) {
            QTest::mouseClick(message_, Qt::LeftButton, {}, content_.ButtonBounds("no").center());
        }
    });
    answerer.start(20);
    Open(*info_, "nagging.htm");
    ASSERT_TRUE(ClickPageElement(info_->Browser(), "nag"));
    ASSERT_TRUE(WaitFor([&] { return requests >= 2 && !message_->isVisible(); }, 15000));
    // A third click after the "no" must be refused quietly.
    ASSERT_TRUE(ClickPageElement(info_->Browser(), "nag"));
    ASSERT_TRUE(WaitFor([&] { return requests >= 3; }, 15000));
    // Each request is handled just after it arrives: that is over now.
    HandleEventsPostedSoFar();
    // The previous handler is restored before any check, so no later warning writes into the
    // global list.
    qInstallMessageHandler(previousHandler);
    // Three clicks give three requests, however many windows each click's script opens.
    EXPECT_EQ(requests, 3);
    EXPECT_EQ(questions, 1);
    EXPECT_FALSE(message_->isVisible());
    EXPECT_TRUE(content_.Dialogs.Opened.isEmpty());
    // No warning containing "Recursive" may appear while the requests are handled.
    EXPECT_TRUE(warnings.filter("Recursive").isEmpty()) << warnings.join("\n").toStdString();
}

// A page's box holds no window: the window's close button closes the window and the box, and
// the closed window's page is stopped until it shows again.
TEST_F(InformationWindowTest, APagesBoxEndsWithItsWindowWhosePageStops)
{
    // later() shows its alert after a zero timeout, so the box opens after the script call has
    // returned.
    GivenPage("box.htm", "<!DOCTYPE html><html><body><script>function later() {"
                         " setTimeout(() => alert('boo'), 0); }</script></body></html>");
    Open(*info_, "box.htm");
    QWebEnginePage& page = *info_->Browser().View().page();
    QPointer<QMessageBox> box;
    QTimer closer;
    // Every 10 ms the top-level widgets are searched for a visible message box; the first found is
    // kept and the window's close button is clicked.
    QObject::connect(&closer, &QTimer::timeout, info_, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* shown = qobject_cast<QMessageBox*>(widget); shown && shown->isVisible()) {
                box = shown;
                closer.stop();
                QTest::mouseClick(info_, Qt::LeftButton, {},
                                  content_.ButtonBounds("close_2_1").center());
            }
    });
    closer.start(10);
    page.runJavaScript("later()");
    ASSERT_TRUE(WaitFor(
        [&] { return page.lifecycleState() == QWebEnginePage::LifecycleState::Frozen; }, 8000));
    EXPECT_FALSE(info_->isVisible());
    // QPointer becomes null if the box was deleted, so both a deleted box and a hidden box pass.
    EXPECT_TRUE(!box || !box->isVisible()) << "the box went with its window";
}

TEST_F(InformationWindowTest, ThePopUpCopiesFromTheInformationPage)
{
    GivenPage("text.htm", "<!DOCTYPE html><html><body><p>Velvet plum lacquer</p></body></html>");
    Open(*info_, "text.htm");
    info_->Browser().View().page()->runJavaScript("document.execCommand('selectAll')");
    Settle(info_->Browser());
    // Activation goes to the main window, as after the right click that opens the pop-up.
    main_->activateWindow(); // the user's window, as after the right click into the page

    context_->TargetCode = TContextTarget::Information;
    context_->show();
    // A right-button press on the copy entry is enough to run it and hide the pop-up.
    QTest::mousePress(context_, Qt::RightButton, {},
                      content_.ButtonBounds("context_copy").center());
    EXPECT_FALSE(context_->isVisible());
    // The clipboard is awaited because the copy completes asynchronously.
    EXPECT_TRUE(
        WaitFor([] { return QGuiApplication::clipboard()->text().contains("Velvet plum"); }, 5000));
}

TEST_F(InformationWindowTest, APressAnywhereHidesThePopUpAndItsBackgroundRunsNothing)
{
    Open(*info_, "about.htm");
    context_->show();
    // A press on the main window, outside the pop-up, hides it.
    QTest::mousePress(main_->windowHandle(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(context_->isVisible());

    // A save target is set so that a Save run by mistake would leave a file behind; its absence
    // shows the press on the pop-up's background ran no command.
    content_.Dialogs.SaveFileName = content_.Path("saved.html");
    context_->TargetCode = TContextTarget::Information;
    context_->show();
    QTest::mousePress(context_, Qt::LeftButton, {}, QPoint(1, 1));
    EXPECT_FALSE(context_->isVisible());
    EXPECT_FALSE(QFile::exists(content_.Dialogs.SaveFileName));
}

TEST_F(InformationWindowTest, SavingReplacesAnExistingFileWithThePageSource)
{
    Open(*info_, "about.htm");
    const QString target = content_.Path("saved.html");
    TestFiles::Write(target, "old contents");
    content_.Dialogs.SaveFileName = target;
    info_->PageCommand(TPageCommand::Save);
    // The saved file must equal html/about.htm byte for byte, replacing the old contents.
    EXPECT_EQ(TestFiles::Read(target), TestFiles::Read(content_.Path("html/about.htm")));
    EXPECT_TRUE(content_.Dialogs.Messages.isEmpty());
}

TEST_F(InformationWindowTest, AFailedSaveSaysSoAndKeepsTheOldFile)
{
    Open(*info_, "about.htm");
    const QString target = content_.Path("saved.html");
    TestFiles::Write(target, "old");
    {
        // The limit holds only inside this block, so the checks below read files normally.
        const FileSizeLimit diskFull(8);
        info_->PageCommands().SaveHtmlSource(target);
    }
    EXPECT_EQ(content_.Dialogs.Messages,
              QStringList{"Error: Fail to save HTML source: File too large"});
    // The failed write leaves the existing file as it was.
    EXPECT_EQ(TestFiles::Read(target), "old");
}

TEST_F(InformationWindowTest, AFileThatCannotBeCreatedIsReportedAndNothingWritten)
{
    Open(*info_, "about.htm");
    const QString target = content_.Path("no-such-folder/saved.html");
    info_->PageCommands().SaveHtmlSource(target);
    ASSERT_EQ(content_.Dialogs.Errors.size(), 1);
    // The error ends with the system's text for a missing folder.
    EXPECT_TRUE(content_.Dialogs.Errors.front().endsWith(". No such file or directory"))
        << content_.Dialogs.Errors.front().toStdString();
    EXPECT_FALSE(QFile::exists(target));
}

// A whole PDF document has been written into the file.
bool PrintedInto(const QString& path)
{
    const QByteArray pdf =
        QFile::exists(path) ? QByteArray::fromStdString(TestFiles::Read(path)) : QByteArray();
    return pdf.startsWith("%PDF") && pdf.trimmed().endsWith("%%EOF");
}

TEST_F(InformationWindowTest, PrintingPrintsOnlyWhatThePrintDialogLetsUnderThePagesOwnTitle)
{
    // The accessible name differs from the page title, so the printed text shows which of the two
    // was used.
    info_->setAccessibleName("About"); // what a screen reader hears as the document's name
    GivenPage("titled.htm", "<title>Our story</title><p>text</p>");
    Open(*info_, "titled.htm");
    // No PrintFile is set for this first print.
    info_->PageCommand(TPageCommand::Print); // the dialog is cancelled
    content_.Dialogs.PrintFile = content_.Path("after.pdf");
    info_->PageCommand(TPageCommand::Print);
    // Prints finish in order: once the later one is out, the cancelled one would be too.
    ASSERT_TRUE(WaitFor([&] { return PrintedInto(content_.Path("after.pdf")); }, 10000));
    // after.pdf must be the only PDF, so the cancelled print wrote nothing.
    EXPECT_EQ(QDir(content_.Path("")).entryList({"*.pdf"}, QDir::Files), QStringList{"after.pdf"});
    QPdfDocument printed;
    printed.load(content_.Path("after.pdf"));
    // The title "Our story" must appear in the text of the first printed page.
    EXPECT_TRUE(printed.getAllText(0).text().contains("Our story"))
        << printed.getAllText(0).text().toStdString();
}

TEST_F(InformationWindowTest, APrinterThatFailsIsTold)
{
    Open(*info_, "about.htm");
    content_.Dialogs.PrintFile = content_.Path("no such folder/page.pdf");
    info_->PageCommand(TPageCommand::Print);
    // The failure is reported asynchronously, so the error is awaited.
    ASSERT_TRUE(WaitFor([&] { return !content_.Dialogs.Errors.isEmpty(); }, 10000));
    EXPECT_TRUE(content_.Dialogs.Errors.front().contains("no such folder/page.pdf"))
        << content_.Dialogs.Errors.front().toStdString();
}

TEST_F(InformationWindowTest, HidingAndShowingAgainStartsFromTheTop)
{
    GivenPage("page.htm", LongPage(true));
    Open(*info_, "page.htm");
    SendKey(Qt::Key_End);
    Settle(info_->Browser());
    // Hiding resets the thumb to 0 at once.
    main_->HideBrowserWindows();
    EXPECT_FALSE(info_->isVisible());
    EXPECT_EQ(info_->ScrollBar().GetPosition(), 0);
    Open(*info_, "page.htm");
    // Reopened, the page starts from the top, not where it was scrolled to.
    EXPECT_EQ(ScrollOf(info_->Browser()).Position, 0);
}

} // namespace
