/*
 * Tests the crop window against the main window's input list, using generated clips and, in one
 * test, a fake tool. The fixture starts the program with its temporary folders pointed at a folder
 * of its own, and answers every message box Yes while recording the box's text. The helpers list a
 * clip with crop cells 3 to 7 and select it, open the crop window through the list's Crop menu
 * action, and read or move the four edge sliders. The tests then check the cells written back,
 * whether the still frame file is left behind, and the preview.
 */
#include "clipedit/StillFrame.h"
#include "clipedit/frmCrop.h"
#include "engine/frmAdv.h"
#include "fixtures/Media.h"
#include "framework/MsgBox.h"
#include "framework/WindowRegistry.h"
#include "shell/App.h"
#include "support/FakeTool.h"
#include "support/TextFit.h"
#include "support/Vexaro.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString Volumes(const QString& native) {
    return "/Volumes/Root" + native;
}

// Edge slider values in the order top, bottom, left, right. The equality operator lets EXPECT_EQ
// compare whole sets of edges.
struct Edges {
    int top, bottom, left, right;
    bool operator==(const Edges& o) const {
        return top == o.top && bottom == o.bottom && left == o.left && right == o.right;
    }
};

// gtest finds this by argument lookup and prints an Edges in failure messages as, for example,
// "0,243,0,473".
void PrintTo(const Edges& e, std::ostream* os) {
    *os << e.top << "," << e.bottom << "," << e.left << "," << e.right;
}

// Real clips and the real bundled tool, with a temporary folder of the test's own.
class CropWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        // The still frame's folder is the test's own, also beside parallel tests.
        qputenv("XDG_RUNTIME_DIR", dir.path().toUtf8());
        // Both variables are set before StartVexaro, so the program sees them from its start.
        qputenv("TMPDIR", dir.path().toUtf8());
        w = StartVexaro();
        fw::SetMsgBoxResponder([this](const QString& text, int, const QString&) {
            messages << text;
            // Each box's text is recorded, so a test can demand that no box appeared.
            return fw::MsgBoxYes;
        });
    }
    // The responder captures this, so it is cleared before the fixture is destroyed.
    void TearDown() override { fw::SetMsgBoxResponder(nullptr); }

    // A six-second clip of that frame size, made once per test.
    QString Clip(const QString& size, int seconds = 6) {
        // The key is the size and the length, for example "640x480-6". Cases in one test that ask
        // for the same clip reuse the same file.
        const QString key = size + "-" + QString::number(seconds);
        if (!clips.contains(key))
            clips[key] = fixtures::makeClipOfSize(dir.path(), key + ".mp4", seconds, size);
        return clips[key];
    }
    // Lists the clip with crop cells 3 to 7 and selects its row.
    int List(const QString& clip, const QStringList& cells = {}) {
        w->lstIn->AddRow(Volumes(clip));
        // The new row is taken to be the last one.
        const int row = w->lstIn->ListCount() - 1;
        for (int i = 0; i < cells.size(); ++i)
            w->lstIn->SetCell(row, 3 + i, cells[i]);
        w->lstIn->SetListIndex(row);
        return row;
    }
    // The list's "Crop" for the selected row; the crop window when it stayed open.
    std::shared_ptr<ui::frmCrop> Crop() {
        fw::MenuItem crop("crop", "Crop");
        // A menu item is built by hand and passed straight to the list's handler, so no menu is
        // shown.
        w->lstIn_ContextualMenuAction(crop);
        return OpenCropWindow();
    }
    static std::shared_ptr<ui::frmCrop> OpenCropWindow() {
        // Null when no crop window is registered, as happens when the clip is refused.
        return std::dynamic_pointer_cast<ui::frmCrop>(fw::RegisteredWindow("frmCrop.frmCrop"));
    }
    static Edges Sliders(const ui::frmCrop& c) {
        return {c.barTop->Value(), c.barBottom->Value(), c.barLeft->Value(), c.barRight->Value()};
    }
    // Each pair keeps top at or below bottom and left at or below right, pulling back the edge
    // being moved.
    static void MoveSliders(ui::frmCrop& c, const Edges& e) {
        c.barBottom->SetValue(e.bottom);
        c.barTop->SetValue(e.top);
        c.barRight->SetValue(e.right);
        c.barLeft->SetValue(e.left);
    }
    QStringList Cells(int row) const {
        QStringList cells;
        for (int cell = 3; cell <= 7; ++cell)
            cells << w->lstIn->Cell(row, cell);
        return cells;
    }
    // Whether the still frame file is still on disk.
    static bool FrameLeft() { return QFile::exists(StillFrameFile()->NativePath()); }

    QTemporaryDir dir;
    std::shared_ptr<ui::Window1> w;
    QStringList messages;
    QMap<QString, QString> clips;
};

// How many colours the preview shows on screen.
int PreviewColours(ui::frmCrop& c) {
    // Samples every fourth pixel in both directions of the canvas as it is drawn. A blank preview
    // gives 1, and a shown frame gives more than 8 in these tests.
    const QImage shown = c.Canvas1->grab().toImage();
    QSet<QRgb> colours;
    for (int y = 0; y < shown.height(); y += 4)
        for (int x = 0; x < shown.width(); x += 4)
            colours.insert(shown.pixel(x, y));
    return colours.size();
}

} // namespace

TEST_F(CropWindow, EveryTextFitsItsControl) {
    // Every label and control text of the crop window fits its control.
    EXPECT_EQ(TextsThatDoNotFit(*frmCrop()), QStringList());
}

TEST_F(CropWindow, OKStoresTheEdgesInEvenPixelsOfTheFrame) {
    // The sliders run 0 to 243 down and 0 to 473 across, whatever the frame size. For example, top
    // 10 on a 480-line frame is 10 × 480 / 243 ≈ 19.75 and is stored as 20. The bottom gap of 243
    // − 200 = 43 gives ≈ 84.9 and is stored as 84.
    const Edges untouched{0, 243, 0, 473}, example{10, 200, 30, 450};
    const struct {
        const char* size;
        Edges moved;
        bool resized;
        QStringList cells;
        Edges reopened;
    } cases[] = {
        {"640x480", untouched, false, {"0", "0", "0", "0", ""}, untouched},
        {"640x480", example, false, {"20", "84", "40", "32", ""}, {10, 201, 29, 450}},
        {"640x480", example, true, {"20", "84", "40", "32", ""}, {10, 201, 29, 450}},
        {"320x180", example, false, {"8", "32", "20", "16", ""}, {10, 200, 29, 450}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.size) + (c.resized ? " resized" : ""));
        const int row = List(Clip(c.size));
        auto crop = Crop();
        ASSERT_NE(crop, nullptr) << messages.join("|").toStdString();
        EXPECT_EQ(Sliders(*crop), untouched);
        // A six-second clip opens at second 4 of a range that ends at 6.
        EXPECT_EQ(crop->barScr->Value(), 4);
        EXPECT_EQ(crop->barScr->Maximum(), 6);
        EXPECT_EQ(crop->lblTime->Text(), "00:00:04");
        EXPECT_TRUE(crop->btnOK->Enabled());
        // The aspect choice is off because the aspect cell is empty.
        EXPECT_FALSE(crop->popAR->Enabled());
        MoveSliders(*crop, c.moved);
        if (c.resized) {
            crop->SetWidth(900);
            crop->SetHeight(600);
            // The canvas and the sliders grow with the window, but the slider ranges stay the
            // same.
            EXPECT_EQ(crop->Canvas1->Width(), 473 + 343);
            EXPECT_EQ(crop->barBottom->Height(), 243 + 185);
            EXPECT_EQ(crop->barLeft->Maximum(), 473) << "the ranges stay";
        }
        QTest::mouseClick(crop->btnOK, Qt::LeftButton);
        EXPECT_TRUE(crop->IsClosed());
        EXPECT_EQ(Cells(row), c.cells);
        // OK removes the still frame file.
        EXPECT_FALSE(FrameLeft());

        auto again = Crop();
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(Sliders(*again), c.reopened);
        again->Close();
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
}

TEST_F(CropWindow, EachPairKeepsItsEdgesInOrderAndOKFollowsThePairThatMoved) {
    List(Clip("640x480"));
    auto crop = Crop();
    ASSERT_NE(crop, nullptr);
    crop->barBottom->SetValue(100);
    crop->barTop->SetValue(150);
    // Top was moved past bottom and is pulled back onto it. OK is disabled while the two edges are
    // equal.
    EXPECT_EQ(crop->barTop->Value(), 100);
    EXPECT_EQ(crop->barBottom->Value(), 100);
    EXPECT_FALSE(crop->btnOK->Enabled());

    crop->barLeft->SetValue(30);
    // OK follows only the pair that moved last, so moving left enables it again.
    EXPECT_TRUE(crop->btnOK->Enabled()) << "the other pair moved last";
    crop->barRight->SetValue(10);
    // Right set below left is pulled back up to left.
    EXPECT_EQ(crop->barRight->Value(), 30);
    EXPECT_FALSE(crop->btnOK->Enabled());

    QTest::keyClick(crop->barTop, Qt::Key_Down); // towards the minimum
    EXPECT_EQ(crop->barTop->Value(), 99);
    EXPECT_TRUE(crop->btnOK->Enabled());
    QTest::keyClick(crop->barBottom, Qt::Key_PageDown);
    // Bottom, stepped down past top, is pulled back onto top, and OK goes off again.
    EXPECT_EQ(crop->barBottom->Value(), 99) << "pulled back to the top edge";
    EXPECT_FALSE(crop->btnOK->Enabled());
}

TEST_F(CropWindow, ASeekWithoutAFrameBlanksThePreviewUntilAFrameComesBack) {
    List(Clip("640x480"));
    auto crop = Crop();
    ASSERT_NE(crop, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(crop->Canvas1));
    // The preview starts with a frame, which is stretched to the canvas edge.
    EXPECT_GT(PreviewColours(*crop), 8);
    const QImage frame = crop->scr->Image();
    const QImage shown = crop->Canvas1->grab().toImage();
    EXPECT_EQ(shown.pixel(shown.width() - 2, shown.height() - 2),
              frame.pixel(frame.width() - 2, frame.height() - 2))
        << "the frame is stretched over the whole preview";

    QTest::keyClick(crop->barScr, Qt::Key_End); // the clip's last second has no frame
    EXPECT_EQ(crop->barScr->Value(), 6);
    // Seeking to a second with no frame clears scr, and the preview becomes one colour.
    EXPECT_EQ(crop->scr, nullptr);
    EXPECT_EQ(crop->lblTime->Text(), "00:00:06");
    EXPECT_EQ(PreviewColours(*crop), 1);
    // OK stays disabled until a frame is available again.
    EXPECT_FALSE(crop->btnOK->Enabled()) << "no frame to convert the edges into";

    QTest::keyClick(crop->barScr, Qt::Key_Left);
    ASSERT_NE(crop->scr, nullptr);
    EXPECT_EQ(crop->lblTime->Text(), "00:00:05");
    // Stepping back one second brings a frame, the colours and OK back.
    EXPECT_GT(PreviewColours(*crop), 8);
    EXPECT_TRUE(crop->btnOK->Enabled());
}

TEST_F(CropWindow, TheAspectCell) {
    // The aspect cell is column 7. An empty cell leaves the box unchecked and the choice disabled,
    // with 4:3 shown.
    enum Act { Uncheck, CheckAndType, CheckAndChooseSecond, Nothing };
    const struct {
        const char* stored;
        bool checked;
        const char* shown;
        Act act;
        const char* result;
    } cases[] = {
        {"16:9", true, "16:9", Uncheck, ""},
        {"2.35:1", true, "2.35:1", Nothing, "2.35:1"},
        {"", false, "4:3", CheckAndType, "2.35:1"},
        {"", false, "4:3", CheckAndChooseSecond, "16:9"},
    };
    const QString clip = Clip("640x480");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        const int row = List(clip, {"", "", "", "", c.stored});
        auto crop = Crop();
        ASSERT_NE(crop, nullptr);
        EXPECT_EQ(crop->chkAR->Value(), c.checked);
        EXPECT_EQ(crop->popAR->Enabled(), c.checked);
        EXPECT_EQ(crop->popAR->Text(), c.shown);
        if (c.act == Uncheck) QTest::mouseClick(crop->chkAR, Qt::LeftButton);
        if (c.act == CheckAndType || c.act == CheckAndChooseSecond) {
            QTest::mouseClick(crop->chkAR, Qt::LeftButton);
            EXPECT_TRUE(crop->popAR->Enabled());
        }
        if (c.act == CheckAndType) {
            crop->popAR->lineEdit()->selectAll();
            QTest::keyClicks(crop->popAR->lineEdit(), "2.35:1");
        }
        if (c.act == CheckAndChooseSecond) crop->popAR->SetListIndex(1);
        QTest::mouseClick(crop->btnOK, Qt::LeftButton);
        EXPECT_EQ(w->lstIn->Cell(row, 7), c.result);
    }
}

TEST_F(CropWindow, DoNotCropKeepsTheAspectCellAndTheCloseBoxWritesNothing) {
    const int row = List(Clip("640x480"), {"20", "84", "40", "32", "16:9"});
    auto crop = Crop();
    ASSERT_NE(crop, nullptr);
    // The stored cells from the previous test come back as slider values.
    EXPECT_EQ(Sliders(*crop), (Edges{10, 201, 29, 450}));
    QTest::mouseClick(crop->btnDoNot, Qt::LeftButton);
    EXPECT_TRUE(crop->IsClosed());
    // Do Not Crop empties the four edge cells, keeps the aspect cell and removes the still frame.
    EXPECT_EQ(Cells(row), QStringList({"", "", "", "", "16:9"}));
    EXPECT_FALSE(FrameLeft());

    crop = Crop();
    ASSERT_NE(crop, nullptr);
    // After Do Not Crop, the window reopens with the sliders at their full ranges.
    EXPECT_EQ(Sliders(*crop), (Edges{0, 243, 0, 473}));
    crop->barTop->SetValue(50);
    crop->Content()->window()->close(); // the close box
    EXPECT_TRUE(crop->IsClosed());
    // Closing through the close box writes no cells, even after a slider has moved, and leaves the
    // still frame on disk.
    EXPECT_EQ(Cells(row), QStringList({"", "", "", "", "16:9"}));
    EXPECT_TRUE(FrameLeft());
}

TEST_F(CropWindow, AClipWithoutAFrameAtFourSecondsIsRefused) {
    const QStringList cells{"2", "4", "6", "8", "4:3"};
    const QString shortClip = Clip("640x480", 3);
    const QString clip = Clip("640x480");
    const struct {
        const char* name;
        QString clip;
        bool toolMissing;
    } cases[] = {{"shorter than 4 s", shortClip, false}, {"tool missing", clip, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        if (c.toolMissing) {
            QDir(dir.path()).mkpath("empty");
            w->appDir = Volumes(dir.filePath("empty")) + "/";
        }
        const int row = List(c.clip, cells);
        EXPECT_EQ(Crop(), nullptr);
        EXPECT_EQ(messages, QStringList({"File not supported for cropping."}));
        // A refused clip keeps all five cells as they were.
        EXPECT_EQ(Cells(row), cells);
    }
}

// A tool that reports a grab but no duration: the frame left in the temporary
// folder is the preview, and the seek slider's range ends below its value.
TEST_F(CropWindow, AClipWhoseDurationIsUnknownOpensWithoutAnotherGrab) {
    FakeTool tool{"muxing overhead: 0.0%\n"};
    w->appDir = Volumes(tool.Folder()) + "/";
    // A frame is written where the still frame is expected, so the window has a preview without a
    // grab of its own.
    QImage(320, 240, QImage::Format_RGB32).save(StillFrameFile()->NativePath(), "PNG");
    // The clip file does not exist; only the fake tool sees its path.
    List(dir.filePath("clip.mp4"));
    auto crop = Crop();
    ASSERT_NE(crop, nullptr);
    EXPECT_EQ(crop->barScr->Maximum(), -1);
    EXPECT_EQ(crop->barScr->Value(), 4);
    // The window's own Value stays 4, while the underlying slider's value sits at its maximum.
    EXPECT_EQ(crop->barScr->value(), crop->barScr->maximum()) << "the thumb at the end";
    EXPECT_EQ(tool.Calls().size(), 2) << "one grab and one probe";
    EXPECT_EQ(crop->lblTime->Text(), "00:00:04");
}

TEST_F(CropWindow, ACroppedClipConvertedThroughTheWindows) {
    const QString clip = Clip("640x480");
    App()->Event_OpenDocument(fw::FolderItem::FromNativePath(clip));
    w->popMode->SetListIndex(12); // iPhone / iPod - MP4 Video
    QDir(dir.path()).mkpath("out");
    w->txtOut->SetText(Volumes(dir.filePath("out/cropped")));

    w->lstIn->SetListIndex(0);
    // The responder picks the "Crop" item in place of a user's choice. It is cleared right after
    // the click, so later menus are not answered by it.
    fw::SetContextualMenuResponder([](const fw::MenuItem& base) -> fw::MenuItem* {
        for (int i = 0; i < base.Count(); ++i)
            if (base.Item(i)->Text() == "Crop") return base.Item(i);
        return nullptr;
    });
    QWidget* viewport = w->lstIn->viewport();
    // A right-click at (5, 5) in the list's viewport falls on row 0, which is selected.
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5),
                            viewport->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(viewport, &click);
    fw::SetContextualMenuResponder(nullptr);
    auto crop = OpenCropWindow();
    ASSERT_NE(crop, nullptr);
    MoveSliders(*crop, {10, 200, 30, 450});
    QTest::mouseClick(crop->btnOK, Qt::LeftButton);
    ASSERT_EQ(Cells(0), QStringList({"20", "84", "40", "32", ""}));

    QTest::mouseClick(w->btnMore, Qt::LeftButton);
    // chkS starts checked in the advanced window, and is unchecked before PushButton1 is clicked.
    ASSERT_TRUE(frmAdv()->chkS->Value());
    QTest::mouseClick(frmAdv()->chkS, Qt::LeftButton);
    QTest::mouseClick(frmAdv()->PushButton1, Qt::LeftButton);
    ASSERT_FALSE(frmAdv()->chkS->Value());

    QTest::mouseClick(w->btnConvert, Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([&] { return w->lblStatus->Text() == "Conversion Done!"; }, 60000));
    EXPECT_EQ(w->FilesNotOK, 0) << w->txtFail->Text().toStdString();
    EXPECT_EQ(
        fixtures::probe(dir.filePath("out/cropped.mp4"), "stream=width,height", "v", "csv=p=0"),
        "568,376");
    EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
}
