/*
 * Tests frmTrim, the trim window opened through the main list's "Trim" contextual menu item. The
 * window probes the selected row's clip for its duration and gives a start slider and an end
 * slider that range up to it. It presets them from the row's cell 1 (start) and cell 2 (length),
 * and shows both times and a duration label. "OK" writes start and length back to the row, "Do not
 * trim" empties both cells, and the close box leaves them unchanged. A clip without a whole-second
 * duration gets a message instead of a window. The fixture answers every message box with OK,
 * records its text, and lists another row first so the window must use the selected one.
 */
#include "clipedit/frmTrim.h"
#include "fixtures/Media.h"
#include "framework/MsgBox.h"
#include "framework/WindowRegistry.h"
#include "support/FakeTool.h"
#include "support/SliderDrag.h"
#include "support/TextFit.h"
#include "support/Vexaro.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

QString Volumes(const QString& native) {
    return "/Volumes/Root" + native;
}

// The main window with a row listed before the clip's, so that the trim window
// has to find the selected row; messages are answered and recorded.
class TrimWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        fw::SetMsgBoxResponder([this](const QString& text, int, const QString&) {
            messages << text;
            return fw::MsgBoxOK;
        });
        w = StartVexaro();
        w->lstIn->AddRow("/Volumes/Root/tmp/other.mp4");
    }

    // The probe gets this report from a stand-in tool.
    void Report(const QString& report) {
        // Reassigning the unique_ptr destroys the previous FakeTool, and appDir is pointed at the
        // new one's folder.
        tool = std::make_unique<FakeTool>(report, 1);
        w->appDir = Volumes(tool->Folder()) + "/";
    }

    // Lists the clip with the given trim cells, selects it and picks "Trim" from
    // the list's contextual menu; the trim window, or nil when it closed.
    std::shared_ptr<ui::frmTrim> OpenFor(const QString& start, const QString& length,
                                         const QString& path = "/Volumes/Root/tmp/clip.mp4") {
        w->lstIn->AddRow(path);
        // The clip's row is always the last one, since it has just been added.
        row = w->lstIn->ListCount() - 1;
        w->lstIn->SetCell(row, 1, start);
        w->lstIn->SetCell(row, 2, length);
        w->lstIn->SetListIndex(row);
        fw::MenuItem trim("trim", "Trim");
        // Invokes the list's menu handler directly with a "Trim" item instead of clicking through
        // a menu.
        w->lstIn_ContextualMenuAction(trim);
        return Open();
    }
    static std::shared_ptr<ui::frmTrim> Open() {
        // Gives nullptr when no trim window is registered, as after a refusal or a close.
        return std::dynamic_pointer_cast<ui::frmTrim>(fw::RegisteredWindow("frmTrim.frmTrim"));
    }

    QStringList Cells() const { return {w->lstIn->Cell(row, 1), w->lstIn->Cell(row, 2)}; }

    // What the window shows: start, end, the sliders' ranges, duration, "OK".
    static QString Shown(const ui::frmTrim& t) {
        // For example "00:00:10 00:00:30 of 125/125 | Clip Duration: 20 secs | OK on", with "
        // (bold)" after the duration when the label is bold.
        return QString("%1 %2 of %3/%4 | %5%6 | OK %7")
            .arg(t.lblStart->Text(), t.lblEnd->Text())
            .arg(t.barSt->Maximum())
            .arg(t.barEnd->Maximum())
            .arg(t.lblDur->Text(), t.lblDur->Bold() ? " (bold)" : "",
                 t.btnOK->Enabled() ? "on" : "off");
    }

    std::shared_ptr<ui::Window1> w;
    std::unique_ptr<FakeTool> tool;
    QStringList messages;
    int row = -1;
};

} // namespace

// While open, frmTrim() returns the same window, in its design state: both maxima at 100, the
// start slider at 1, the end slider at 0, and "-" in the labels. Once it is closed, a new window
// with the design values comes back, even though the old start slider was moved to 0. The childAt
// check makes sure the start slider, not the label beside it, lies at that point.
TEST_F(TrimWindow, IsOneWindowInItsDesignStateUntilClosed) {
    auto t = frmTrim();
    EXPECT_EQ(frmTrim(), t);
    EXPECT_TRUE(t->Visible());
    EXPECT_EQ(t->Title(), "Trim Clip");
    EXPECT_EQ(t->Frame(), fw::Window::MovableModalDialog);
    EXPECT_FALSE(t->Resizeable());
    EXPECT_EQ(t->Content()->window()->size(), QSize(692, 146));
    EXPECT_EQ(Shown(*t), "- - of 100/100 | - | OK on");
    EXPECT_EQ(t->barSt->Value(), 1);
    EXPECT_EQ(t->barEnd->Value(), 0);
    EXPECT_TRUE(t->btnOK->Bold());
    EXPECT_EQ(t->btnDoNot->text(), "Do not trim the clip");
    EXPECT_EQ(t->Content()->childAt(104, 46), t->barSt) << "not the label beside it";

    t->barSt->SetValue(0);
    t->Close();
    auto again = frmTrim();
    EXPECT_NE(again, t) << "a window used again after closing is made anew";
    EXPECT_EQ(again->barSt->Value(), 1);
    EXPECT_EQ(Shown(*again), "- - of 100/100 | - | OK on");
}

TEST_F(TrimWindow, PresetsFromTheSelectedRowAndOkStoresStartAndLength) {
    const struct {
        const char *duration, *start, *length, *shown;
        QStringList stored;
    } cases[] = {
        {"00:02:05.60",
         "",
         "",
         "00:00:00 00:02:05 of 125/125 | Clip Duration: 125 secs | OK on",
         {"00:00:00", "00:02:05"}},
        {"00:02:05.60",
         "00:00:10",
         "00:00:20",
         "00:00:10 00:00:30 of 125/125 | Clip Duration: 20 secs | OK on",
         {"00:00:10", "00:00:20"}},
        {"00:02:05.60",
         "00:00:01",
         "00:00:10",
         "00:00:01 00:00:11 of 125/125 | Clip Duration: 10 secs | OK on",
         {"00:00:01", "00:00:10"}},
        {"00:02:05.60",
         "00:00:00",
         "00:01:00",
         "00:00:00 00:01:00 of 125/125 | Clip Duration: 60 secs | OK on",
         {"00:00:00", "00:01:00"}},
        {"00:00:01.00",
         "",
         "",
         "00:00:00 00:00:01 of 1/1 | Clip Duration: 1 sec | OK on",
         {"00:00:00", "00:00:01"}},
        // The file got shorter since it was trimmed: the end stops at the clip's end.
        {"00:02:05.60",
         "00:01:00",
         "00:02:00",
         "00:01:00 00:02:05 of 125/125 | Clip Duration: 65 secs | OK on",
         {"00:01:00", "00:01:05"}},
        // Even the start lies beyond it: "OK" cannot store a length of 0.
        {"00:02:05.60",
         "00:03:00",
         "00:00:10",
         "00:02:05 00:02:05 of 125/125 | Clip Duration: 0 secs (bold) | OK off",
         {"00:03:00", "00:00:10"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.duration) + " " + c.start + " + " + c.length);
        Report(QString("  Duration: %1, start: 0.000000\n").arg(c.duration));
        auto t = OpenFor(c.start, c.length);
        ASSERT_TRUE(t);
        EXPECT_EQ(Shown(*t), c.shown);
        QTest::mouseClick(t->btnOK, Qt::LeftButton);
        EXPECT_EQ(Cells(), c.stored);
        // "OK" closes the window unless it is disabled, as in the last case, so the window is
        // closed here when it is still open.
        if (!t->IsClosed()) t->Close();
    }
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(w->lstIn->Cell(0, 1), "") << "only the selected row is written";
}

// Whichever slider moved is held against the other. "Home" on the end shows it at the start's 20.
// A start dragged past the end shows its earlier time while held, and takes the end's 20 when let
// go. "PageUp" moves the start by 20 and an arrow key by 1, so the final 20 to 125 is stored as
// length "00:01:45".
TEST_F(TrimWindow, TheSliderThatMovedGivesWay) {
    Report("  Duration: 00:02:05.60\n");
    auto t = OpenFor("", "");
    ASSERT_TRUE(t);
    const struct {
        const char* move;
        std::function<void()> act;
        const char* shown;
    } steps[] = {
        {"start a page up", [&] { QTest::keyClick(t->barSt, Qt::Key_PageUp); },
         "00:00:20 00:02:05 of 125/125 | Clip Duration: 105 secs | OK on"},
        {"end below the start", [&] { QTest::keyClick(t->barEnd, Qt::Key_Home); },
         "00:00:20 00:00:20 of 125/125 | Clip Duration: 0 secs (bold) | OK off"},
        {"start a second down", [&] { QTest::keyClick(t->barSt, Qt::Key_Left); },
         "00:00:19 00:00:20 of 125/125 | Clip Duration: 1 sec | OK on"},
        {"start held beyond the end", [&] { DragThumb(*t->barSt, 100, false); },
         "00:00:19 00:00:20 of 125/125 | Clip Duration: 1 sec | OK on"},
        {"and let go", [&] { QTest::mouseRelease(t->barSt, Qt::LeftButton); },
         "00:00:20 00:00:20 of 125/125 | Clip Duration: 0 secs (bold) | OK off"},
        {"end dragged to the clip's end", [&] { DragThumb(*t->barEnd, 125); },
         "00:00:20 00:02:05 of 125/125 | Clip Duration: 105 secs | OK on"},
    };
    for (const auto& step : steps) {
        step.act();
        EXPECT_EQ(Shown(*t), step.shown) << step.move;
    }
    EXPECT_EQ(t->barSt->Value(), 20);
    QTest::mouseClick(t->btnOK, Qt::LeftButton);
    EXPECT_EQ(Cells(), QStringList({"00:00:20", "00:01:45"}));
    EXPECT_FALSE(Open());
}

TEST_F(TrimWindow, CloseBoxAndDoNotTrim) {
    Report("  Duration: 00:02:05.60\n");
    auto t = OpenFor("00:00:10", "00:00:20");
    QTest::keyClick(t->barSt, Qt::Key_PageUp);
    // These moves change only the sliders; the close box then leaves the row as it was.
    QTest::keyClick(t->barEnd, Qt::Key_End);
    t->Content()->window()->close();
    EXPECT_TRUE(t->IsClosed());
    EXPECT_EQ(Cells(), QStringList({"00:00:10", "00:00:20"})) << "the close box changes nothing";

    // "Do not trim" empties the cells whether they held times or were already empty.
    for (const QStringList& cells : {QStringList{"00:00:10", "00:00:20"}, QStringList{"", ""}}) {
        t = OpenFor(cells[0], cells[1]);
        QTest::mouseClick(t->btnDoNot, Qt::LeftButton);
        EXPECT_TRUE(t->IsClosed());
        EXPECT_EQ(Cells(), QStringList({"", ""}));
    }
    EXPECT_TRUE(messages.isEmpty());
}

// Each case leaves no whole-second duration: "N/A" gives 0, a report without the marker gives -1,
// a missing tool or file gives -1, and the real half-second clip gives 0. Each case shows exactly
// one message, opens no window and keeps the cells. realTool keeps the bundled tool's folder from
// before any Report.
TEST_F(TrimWindow, RefusesAClipWithoutADurationAndLeavesTheRow) {
    QTemporaryDir dir;
    const QString half = Volumes(fixtures::makeClip(dir.path(), "half.mp4", 0.5));
    const QString realTool = w->appDir;
    const struct {
        const char* why;
        std::function<void()> tool;
        QString clip;
    } cases[] = {
        {"duration N/A", [&] { Report("  Duration: N/A, bitrate: N/A\n"); }, "/x.mp4"},
        {"no report", [&] { Report("x.mp4: Invalid data found when processing input\n"); },
         "/x.mp4"},
        {"missing tool", [&] { w->appDir = Volumes(dir.path()) + "/"; }, half},
        {"under a second", [&] { w->appDir = realTool; }, half},
        {"missing file", [&] { w->appDir = realTool; }, Volumes(dir.filePath("gone.mp4"))},
    };
    for (const auto& c : cases) {
        messages.clear();
        c.tool();
        EXPECT_FALSE(OpenFor("00:00:10", "00:00:20", c.clip)) << c.why;
        EXPECT_EQ(messages, QStringList({"File not supported for trimming."})) << c.why;
        EXPECT_EQ(Cells(), QStringList({"00:00:10", "00:00:20"})) << c.why;
    }
    // Only two windows remain, so no refused trim window stays open.
    EXPECT_EQ(fw::OpenWindowCount(), 2) << "the main and the settings window";
}

TEST_F(TrimWindow, ConvertsOnlyTheChosenPart) {
    QTemporaryDir dir;
    const QString clip = fixtures::makeClip(dir.path(), "twenty.mp4", 20);
    ASSERT_FALSE(clip.isEmpty());
    // Removes the other row, so only this clip is converted.
    w->lstIn->RemoveRow(0);
    auto t = OpenFor("", "", Volumes(clip));
    ASSERT_TRUE(t);
    // Each key press moves a slider by one second: the start ends at 5, the end at 15, so the
    // stored length is 10.
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(t->barSt, Qt::Key_Right);
        QTest::keyClick(t->barEnd, Qt::Key_Left);
    }
    EXPECT_EQ(Shown(*t), "00:00:05 00:00:15 of 20/20 | Clip Duration: 10 secs | OK on");
    QTest::mouseClick(t->btnOK, Qt::LeftButton);
    EXPECT_EQ(Cells(), QStringList({"00:00:05", "00:00:10"}));

    // Mode index 8 is used because the test expects its output as "cut.avi"; the converted file
    // must then last 10 seconds, to within 0.1.
    w->popMode->SetListIndex(8);
    w->txtOut->SetText(Volumes(dir.filePath("cut")));
    QTest::mouseClick(w->btnConvert, Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([&] { return w->lblStatus->Text() == "Conversion Done!"; }, 60000));
    EXPECT_EQ(w->FilesNotOK, 0) << w->txtFail->Text().toStdString();

    EXPECT_NEAR(fixtures::probe(dir.filePath("cut.avi"), "format=duration").toDouble(), 10.0, 0.1);
}

TEST_F(TrimWindow, EveryTextFitsItsControl) {
    EXPECT_EQ(TextsThatDoNotFit(*frmTrim()), QStringList()) << "in its design";
    // The window made just for the design check is closed, so the menu opens one that probes the
    // clip.
    frmTrim()->Close();
    Report("  Duration: 99:59:59.00\n");
    auto t = OpenFor("", "");
    ASSERT_TRUE(t);
    // With "99:59:59", "End" on the start gives the widest times and the bold zero duration;
    // "Home" then gives the longest duration, 359999 secs.
    QTest::keyClick(t->barSt, Qt::Key_End);
    EXPECT_EQ(t->lblDur->Text(), "Clip Duration: 0 secs");
    EXPECT_EQ(TextsThatDoNotFit(*t), QStringList()) << "the longest times, the bold duration";
    QTest::keyClick(t->barSt, Qt::Key_Home);
    EXPECT_EQ(TextsThatDoNotFit(*t), QStringList()) << "the longest duration";
}
