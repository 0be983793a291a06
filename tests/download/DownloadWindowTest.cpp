/*
 * Tests frmYouTube: its design layout and first state, filling the address from the clipboard,
 * pasting on a contextual click, the save dialog, running modally from the main window's button,
 * and whether its texts fit. SetUp starts the program with an empty clipboard. TearDown closes any
 * registered frmYouTube and clears the file dialog responder, so neither carries over into the
 * next test.
 */
#include "download/frmYouTube.h"
#include "framework/Clipboard.h"
#include "framework/FileDialogs.h"
#include "framework/WindowRegistry.h"
#include "shell/FlashVIdeo.h"
#include "support/TextFit.h"
#include "support/Vexaro.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QLineEdit>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Builds a QRect from the control's own position and size, to compare with the expected places.
QRect Bounds(fw::RectControl* c) {
    return QRect(c->Left(), c->Top(), c->Width(), c->Height());
}

// A real contextual click in the address field; true when a menu would show.
bool ContextClick(ui::frmYouTube& y) {
    bool menuShown = false;
    // Notes that a menu was asked for and returns nullptr, so no item is picked.
    fw::SetContextualMenuResponder([&](const fw::MenuItem&) -> fw::MenuItem* {
        menuShown = true;
        return nullptr;
    });
    QWidget* editor = y.txtIn->Editor();
    // A mouse-caused contextual event at (5, 5) in the editor, carrying the matching global
    // position.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                            editor->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(editor, &event);
    fw::SetContextualMenuResponder(nullptr);
    return menuShown;
}

class DownloadWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        w = StartVexaro();
        // Cleared so that opening the window takes nothing left on the clipboard by an earlier
        // test.
        QGuiApplication::clipboard()->clear();
    }
    void TearDown() override {
        if (auto y = fw::RegisteredWindow("frmYouTube.frmYouTube")) y->Close();
        fw::SetFileDialogResponder(nullptr);
    }
    std::shared_ptr<ui::Window1> w;
};

} // namespace

TEST_F(DownloadWindow, TheWindowAsItFirstShows) {
    auto y = frmYouTube();
    EXPECT_EQ(y->Title(), "YouTube Downloader");
    EXPECT_EQ(y->Content()->size(), QSize(440, 137));
    EXPECT_EQ(y->Frame(), fw::Window::MovableModalDialog);
    EXPECT_FALSE(y->Resizeable());
    EXPECT_TRUE(y->Visible());
    EXPECT_FALSE(y->bReady);
    EXPECT_EQ(y->tVar, "");
    EXPECT_EQ(y->vVar, "");

    QStringList names;
    for (fw::Control* c : y->Controls())
        names << c->Name();
    // Controls() is expected to list the controls in exactly this order.
    EXPECT_EQ(names,
              QStringList({"HTTP", "bar", "btnDown", "btnBrowse", "quote", "Canvas1", "Separator1",
                           "StaticText1", "StaticText2", "btnClose", "txtIn", "txtOut"}));
    const std::vector<std::pair<fw::RectControl*, QRect>> places = {
        {y->bar, {14, 104, 250, 20}},      {y->btnDown, {276, 99, 88, 28}},
        {y->btnBrowse, {376, 71, 44, 20}}, {y->quote, {14, 123, 12, 20}},
        {y->Canvas1, {391, 4, 29, 29}},    {y->Separator1, {14, 14, 365, 1}},
        {y->btnClose, {371, 99, 50, 28}},  {y->txtIn, {62, 36, 358, 22}},
        {y->txtOut, {62, 71, 302, 22}},
    };
    for (const auto& [control, rect] : places)
        EXPECT_EQ(Bounds(control), rect) << control->Name().toStdString();

    EXPECT_EQ(y->bar->Maximum(), 100);
    EXPECT_EQ(y->bar->Value(), 0);
    EXPECT_EQ(y->btnDown->Caption(), "Download");
    EXPECT_TRUE(y->btnDown->Bold());
    EXPECT_EQ(y->StaticText1->Text(), "URL:");
    EXPECT_EQ(y->StaticText2->Text(), "File:");
    EXPECT_EQ(y->txtIn->Text(), "");
    EXPECT_EQ(y->txtOut->Text(), "auto");
    // The "quote" control holds a single double quote, character 34, and stays hidden.
    EXPECT_EQ(y->quote->Text(), QString(QChar(34)));
    EXPECT_FALSE(y->quote->Widget()->isVisible());
    EXPECT_NE(y->Canvas1->Backdrop(), nullptr);
    for (fw::RectControl* c :
         {static_cast<fw::RectControl*>(y->btnDown), static_cast<fw::RectControl*>(y->btnBrowse),
          static_cast<fw::RectControl*>(y->txtIn), static_cast<fw::RectControl*>(y->txtOut)})
        EXPECT_TRUE(c->Enabled()) << c->Name().toStdString();
}

TEST_F(DownloadWindow, OpeningTakesClipboardTextThatNamesTheVideoSite) {
    const struct {
        QString clipboard, address;
    } cases[] = {
        {"http://www.youtube.com/watch?v=abc", "http://www.youtube.com/watch?v=abc"},
        {"look at www.youtube.com/watch?v=abc and more",
         "look at www.youtube.com/watch?v=abc and more"},
        {"http://example.com/watch?v=abc", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        QGuiApplication::clipboard()->setText(c.clipboard);
        auto y = frmYouTube();
        EXPECT_EQ(y->txtIn->Text(), c.address) << c.clipboard.toStdString();
        y->Close();
    }
}

TEST_F(DownloadWindow, AContextualClickPastesTheClipboardAndShowsNoMenu) {
    auto y = frmYouTube();
    y->txtIn->SetText("typed");
    // With nothing on the clipboard, the typed text stays; with text, the click replaces the whole
    // field. Neither click shows a menu.
    EXPECT_FALSE(ContextClick(*y));
    EXPECT_EQ(y->txtIn->Text(), "typed") << "no text on the clipboard";

    QGuiApplication::clipboard()->setText("pasted words");
    EXPECT_FALSE(ContextClick(*y));
    EXPECT_EQ(y->txtIn->Text(), "pasted words");
    // Also checks the underlying QLineEdit, so the control's text and the widget show the same
    // thing.
    EXPECT_EQ(qobject_cast<QLineEdit*>(y->txtIn->Editor())->text(), "pasted words");
}

TEST_F(DownloadWindow, TheSaveDialogAlwaysAddsTheFlashExtension) {
    QTemporaryDir dir;
    const struct {
        QString picked, field;
    } cases[] = {{"clip.flv", "clip.flv.flv"}, {"clip", "clip.flv"}};
    auto y = frmYouTube();
    for (const auto& c : cases) {
        const auto pick = fw::FolderItem::FromNativePath(dir.filePath(c.picked));
        // The dialog must be a "save as" dialog with the FlashVIdeo filter, starting in the home
        // folder. The field then shows the folder's AbsolutePath form plus the name.
        fw::SetFileDialogResponder([&](const fw::FolderItemDialog& d) {
            EXPECT_EQ(d.Kind(), fw::FileDialogKind::SaveAs);
            EXPECT_EQ(d.Filter(), FlashVIdeo::All());
            EXPECT_EQ(d.InitialDirectory()->NativePath(), QDir::homePath());
            return pick;
        });
        QTest::mouseClick(y->btnBrowse, Qt::LeftButton);
        EXPECT_EQ(y->txtOut->Text(),
                  fw::FolderItem::FromNativePath(dir.path())->AbsolutePath() + c.field);
    }
    const QString before = y->txtOut->Text();
    // A cancelled dialog returns nullptr, which leaves the field unchanged.
    fw::SetFileDialogResponder([](const fw::FolderItemDialog&) { return nullptr; });
    QTest::mouseClick(y->btnBrowse, Qt::LeftButton);
    EXPECT_EQ(y->txtOut->Text(), before) << "cancelled";
}

// "YouTube" waits in the modal window; "Close" ends it, and the next window is new.
TEST_F(DownloadWindow, YouTubeShowsTheWindowModallyUntilClosed) {
    bool closedFromInside = false;
    // The click on btnYouTibe only returns once the modal window ends, so the checks are queued
    // with a zero timer to run inside that modal loop.
    QTimer::singleShot(0, [&] {
        auto y = frmYouTube();
        EXPECT_TRUE(y->Content()->isVisible());
        y->txtOut->SetText("Root:tmp:x.flv");
        QTest::mouseClick(y->btnClose, Qt::LeftButton);
        closedFromInside = y->IsClosed();
    });
    QTest::mouseClick(w->btnYouTibe, Qt::LeftButton);
    EXPECT_TRUE(closedFromInside);
    EXPECT_EQ(fw::RegisteredWindow("frmYouTube.frmYouTube"), nullptr);
    // The next window is new, showing "auto" again instead of the path set before closing.
    EXPECT_EQ(frmYouTube()->txtOut->Text(), "auto");
}

TEST_F(DownloadWindow, EveryTextFitsItsControlThePercentageToo) {
    auto y = frmYouTube();
    EXPECT_EQ(TextsThatDoNotFit(*y), QStringList());
    // The caption "100%" must fit the "Download" button as well.
    y->btnDown->SetCaption("100%");
    EXPECT_EQ(TextsThatDoNotFit(*y), QStringList());
}
