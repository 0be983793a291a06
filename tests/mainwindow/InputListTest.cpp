/*
 * Tests the main window's input list with real empty files in a temporary folder, answering file
 * dialogs, contextual menus and message boxes through installed responders that record what they
 * were shown. Paths appear in the list and output field in their Volumes form, the native path
 * with /Volumes/Root in front. Adding files by browsing, dropping or opening from the desktop
 * lists them and sets the output path and mode, and browsing remembers the last folder; a
 * double-click, the contextual Remove and Remove All take rows away and set the mode back to Auto
 * once the list is empty.
 */
#include "engine/frmAdv.h"
#include "framework/FileDialogs.h"
#include "framework/MsgBox.h"
#include "shell/App.h"
#include "shell/SupTypes.h"
#include "support/Drop.h"
#include "support/Vexaro.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Real files in a temporary folder, reached through their VolumesPaths.
class InputList : public ::testing::Test {
  protected:
    // Each test starts from a new main window.
    void SetUp() override { w = StartVexaro(); }
    // Clearing the responders keeps one test's answers from reaching dialogs in the next.
    void TearDown() override {
        fw::SetFileDialogResponder(nullptr);
        fw::SetContextualMenuResponder(nullptr);
    }

    // Creates the parent folders and an empty file; the QFile is a temporary, so the file is
    // closed again at once.
    QString File(const QString& relative) {
        const QString path = dir.filePath(relative);
        QDir().mkpath(QFileInfo(path).path());
        QFile(path).open(QIODevice::WriteOnly);
        return path;
    }
    // For example, /tmp/x becomes /Volumes/Root/tmp/x.
    static QString Volumes(const QString& nativePath) { return "/Volumes/Root" + nativePath; }
    static fw::FolderItemPtr Item(const QString& nativePath) {
        return fw::FolderItem::FromNativePath(nativePath);
    }

    QStringList Rows() const {
        QStringList rows;
        for (int i = 0; i < w->lstIn->ListCount(); ++i)
            rows << w->lstIn->List(i);
        return rows;
    }

    // The dialogs answer with the given picks in turn (nil cancels) and are recorded.
    void Answer(std::vector<fw::FolderItemPtr> picks) {
        // picks is copied into the responder, so a later Answer replaces it; the n-th dialog shown
        // gets picks[n], and a nil entry or a dialog past the end of the list counts as cancelled.
        fw::SetFileDialogResponder([this, picks](const fw::FolderItemDialog& d) {
            shown.push_back({d.Kind(), d.Filter(), d.InitialDirectory(), d.PromptText()});
            const size_t index = shown.size() - 1;
            return index < picks.size() ? picks[index] : nullptr;
        });
    }

    // A real contextual click on the list; the menu's items are recorded and the
    // one named pick is chosen.
    QStringList ContextClick(const QString& pick) {
        QStringList offered;
        bool menuShown = false;
        // When no item has the given name, chosen stays null and nothing is picked.
        fw::SetContextualMenuResponder([&](const fw::MenuItem& base) -> fw::MenuItem* {
            menuShown = true;
            fw::MenuItem* chosen = nullptr;
            for (int i = 0; i < base.Count(); ++i) {
                offered << base.Item(i)->Name() + "=" + base.Item(i)->Text();
                if (base.Item(i)->Name() == pick) chosen = base.Item(i);
            }
            return chosen;
        });
        QWidget* viewport = w->lstIn->viewport();
        // A mouse-triggered context event is sent straight to the viewport near its top-left
        // corner, as a right-click there would.
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                                viewport->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(viewport, &event);
        // An empty result could not be told apart from a menu with no items, so a menu that never
        // appeared is marked explicitly.
        if (!menuShown) offered << "no menu";
        return offered;
    }

    void DoubleClickRow(int row) {
        // Clicks the centre of the row's on-screen rectangle so the double-click lands on that
        // row.
        const QRect rect = w->lstIn->visualItemRect(w->lstIn->topLevelItem(row));
        QTest::mouseDClick(w->lstIn->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    }

    // One record for each dialog shown, in order.
    struct Shown {
        fw::FileDialogKind kind;
        QString filter;
        fw::FolderItemPtr initial;
        QString prompt;
    };
    std::shared_ptr<ui::Window1> w;
    QTemporaryDir dir;
    std::vector<Shown> shown;
};

} // namespace

TEST_F(InputList, AddListsThePickAndTheNextAddStartsInItsFolder) {
    const QString song = File("music/song.mp3");
    const QString clip = File("movies/clip.avi");
    // Four dialogs are answered in turn: a pick, a cancel, a pick, a cancel.
    Answer({Item(song), nullptr, Item(clip), nullptr});

    QTest::mouseClick(w->btnBrowserInput, Qt::LeftButton);
    EXPECT_EQ(Rows(), QStringList({Volumes(song)}));
    // With one input the output is its path without the extension: music/song.mp3 gives
    // music/song.
    EXPECT_EQ(w->txtOut->Text(), Volumes(dir.filePath("music/song")));
    // The mode is chosen from the type of the added file.
    EXPECT_EQ(w->popMode->Text(), "Mobile Audio - AMR-NB Audio");
    // lastFile keeps the picked file's folder with a trailing slash, and the next dialog starts
    // there.
    EXPECT_EQ(w->lastFile, Volumes(dir.filePath("music")) + "/");

    QTest::mouseClick(w->btnBrowserInput, Qt::LeftButton); // cancelled
    EXPECT_EQ(Rows().size(), 1);
    EXPECT_EQ(w->lastFile, Volumes(dir.filePath("music")) + "/");

    QTest::mouseClick(w->btnBrowserInput, Qt::LeftButton);
    EXPECT_EQ(Rows(), QStringList({Volumes(song), Volumes(clip)}));
    // With two rows the output becomes a folder, here that of the file just added, with a trailing
    // slash.
    EXPECT_EQ(w->txtOut->Text(), Volumes(dir.filePath("movies")) + "/");
    QTest::mouseClick(w->btnBrowserInput, Qt::LeftButton);

    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0].initial, nullptr) << "the first dialog starts where the platform likes";
    for (const Shown& s : shown) {
        EXPECT_EQ(s.kind, fw::FileDialogKind::Open);
        EXPECT_EQ(s.filter, SupTypes::All());
        EXPECT_EQ(s.prompt, "Please select Input file.");
    }
    ASSERT_TRUE(shown[1].initial && shown[2].initial && shown[3].initial);
    EXPECT_EQ(shown[1].initial->NativePath(), dir.filePath("music"));
    EXPECT_EQ(shown[2].initial->NativePath(), dir.filePath("music")) << "a cancel keeps it";
    EXPECT_EQ(shown[3].initial->NativePath(), dir.filePath("movies"));
}

TEST_F(InputList, ADropListsEveryFileInOrderAndLetsEventsRunBetweenThem) {
    const QString a = File("a/one.wav"), b = File("b/two.mp4"), c = File("c/three.ogg");
    int rowsWhenAnEventRan = -1;
    // A zero-delay timer can run only if the drop lets events through; finding one row then shows
    // it did so after listing the first file.
    QTimer::singleShot(0, [&] { rowsWhenAnEventRan = w->lstIn->ListCount(); });
    // The .txt file is refused and skipped, while the second copy of a is listed again.
    ASSERT_TRUE(DropFiles(*w, {a, b, "/tmp/ignored.txt", c, a}));
    EXPECT_EQ(Rows(), QStringList({Volumes(a), Volumes(b), Volumes(c), Volumes(a)}))
        << "refused types are left out, the same file comes twice";
    EXPECT_EQ(rowsWhenAnEventRan, 1);
    EXPECT_EQ(w->txtOut->Text(), Volumes(dir.filePath("a")) + "/");
    EXPECT_EQ(w->popMode->Text(), "Mobile Audio - AMR-NB Audio") << "detected for the first";
}

TEST_F(InputList, AFileOpenedFromTheDesktopIsListedWhateverItsType) {
    const QString notes = File("notes.txt");
    // A document opened from the desktop gets no type check, so even a .txt is listed, and the
    // mode stays Auto.
    App()->Event_OpenDocument(Item(notes));
    EXPECT_EQ(Rows(), QStringList({Volumes(notes)}));
    EXPECT_EQ(w->txtOut->Text(), Volumes(dir.filePath("notes")));
    EXPECT_EQ(w->popMode->Text(), "Auto");
}

TEST_F(InputList, OutputOffersASaveDialogForOneFileAndAFolderDialogForSeveral) {
    const QString out = dir.filePath("out");
    QDir().mkpath(out);
    Answer({Item(dir.filePath("result")), nullptr, Item(out)});
    // Every dialog is expected to start in the user's home folder.
    const auto home = fw::SpecialFolder(fw::SpecialFolderKind::UserHome);

    // With no rows the save dialog is used, and the pick becomes the output as it was named.
    QTest::mouseClick(w->btnBrowseOutput, Qt::LeftButton); // no row
    EXPECT_EQ(w->txtOut->Text(), Volumes(dir.filePath("result"))) << "taken as named";
    App()->Event_OpenDocument(Item(File("x.mp3")));
    App()->Event_OpenDocument(Item(File("y.mp3")));
    w->txtOut->SetText("kept");
    // With two rows the folder dialog is used; cancelling it leaves the field as it was.
    QTest::mouseClick(w->btnBrowseOutput, Qt::LeftButton); // cancelled
    EXPECT_EQ(w->txtOut->Text(), "kept");
    QTest::mouseClick(w->btnBrowseOutput, Qt::LeftButton);
    // A chosen folder is stored with a trailing slash.
    EXPECT_EQ(w->txtOut->Text(), Volumes(out) + "/");

    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].kind, fw::FileDialogKind::SaveAs);
    EXPECT_EQ(shown[0].filter, SupTypes::All());
    EXPECT_EQ(shown[1].kind, fw::FileDialogKind::SelectFolder);
    EXPECT_EQ(shown[1].filter, "");
    for (const Shown& s : shown) {
        EXPECT_EQ(s.initial->NativePath(), home->NativePath());
        EXPECT_EQ(s.prompt, "");
    }
}

TEST_F(InputList, ADoubleClickRemovesTheRowAndAnEmptyListGoesBackToAuto) {
    App()->Event_OpenDocument(Item(File("a.mp3")));
    App()->Event_OpenDocument(Item(File("b.wav")));
    EXPECT_EQ(w->popMode->Text(), "Mobile Audio - AMR-NB Audio");

    // Removing one of two rows keeps the mode detected for the files.
    DoubleClickRow(0);
    EXPECT_EQ(Rows(), QStringList({Volumes(dir.filePath("b.wav"))}));
    EXPECT_EQ(w->popMode->Text(), "Mobile Audio - AMR-NB Audio") << "a row remains";
    DoubleClickRow(0);
    EXPECT_EQ(w->lstIn->ListCount(), 0);
    EXPECT_EQ(w->popMode->Text(), "Auto");

    w->popMode->SetListIndex(3);
    // On an empty list the double-click hits no row, yet the mode is still set back to Auto.
    QTest::mouseDClick(w->lstIn->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 80));
    EXPECT_EQ(w->popMode->Text(), "Auto") << "an empty list is reset again";
}

TEST_F(InputList, TheContextualMenuActsOnTheSelectedRowAndIsOnlyShownWithOne) {
    App()->Event_OpenDocument(Item(File("a.mp3")));
    App()->Event_OpenDocument(Item(File("b.mp3")));
    // No row is selected yet, so no menu appears and nothing is removed.
    EXPECT_EQ(ContextClick("rm"), QStringList({"no menu"}));
    EXPECT_EQ(w->lstIn->ListCount(), 2);

    w->lstIn->SetListIndex(1);
    QStringList messages;
    fw::SetMsgBoxResponder([&](const QString& text, int, const QString&) {
        messages << text;
        return fw::MsgBoxOK;
    });
    // Items are recorded as name=text, in menu order.
    EXPECT_EQ(ContextClick("trim"), QStringList({"rm=Remove", "trim=Trim", "crop=Crop"}));
    ContextClick("crop");
    EXPECT_EQ(messages, QStringList({"File not supported for trimming.",
                                     "File not supported for cropping."}))
        << "the trim and crop windows opened for the empty file b.mp3";
    EXPECT_EQ(w->lstIn->ListCount(), 2);
    EXPECT_EQ(fw::OpenWindowCount(), 2);

    // Remove acts on the selected row 1, b.mp3, leaving a.mp3.
    ContextClick("rm");
    EXPECT_EQ(Rows(), QStringList({Volumes(dir.filePath("a.mp3"))}));
    EXPECT_EQ(w->popMode->Text(), "Mobile Audio - AMR-NB Audio");
    w->lstIn->SetListIndex(0);
    // Removing the last row sets the mode back to Auto.
    ContextClick("rm");
    EXPECT_EQ(w->lstIn->ListCount(), 0);
    EXPECT_EQ(w->popMode->Text(), "Auto");
}

TEST_F(InputList, RemoveEmptiesTheListAndTheOutputAndGoesBackToAutoEvenWhenEmpty) {
    App()->Event_OpenDocument(Item(File("a.mp3")));
    App()->Event_OpenDocument(Item(File("b.mp3")));
    QTest::mouseClick(w->btnRemoveAll, Qt::LeftButton);
    EXPECT_EQ(w->lstIn->ListCount(), 0);
    EXPECT_EQ(w->txtOut->Text(), "");
    EXPECT_EQ(w->popMode->Text(), "Auto");

    // Remove All clears the output and resets the mode even when the list is already empty.
    w->popMode->SetListIndex(3);
    w->txtOut->SetText("/Volumes/Root/tmp/x");
    QTest::mouseClick(w->btnRemoveAll, Qt::LeftButton);
    EXPECT_EQ(w->txtOut->Text(), "");
    EXPECT_EQ(w->popMode->Text(), "Auto");
}

TEST_F(InputList, MoreChoosesCustomAndShowsTheSettings) {
    // With index 3 chosen, More is enabled; clicking it sets the quality to Custom and shows the
    // advanced settings window.
    w->popMode->SetListIndex(3);
    ASSERT_TRUE(w->btnMore->Enabled());
    QTest::mouseClick(w->btnMore, Qt::LeftButton);
    EXPECT_EQ(w->cmbQual->Text(), "Custom");
    EXPECT_TRUE(frmAdv()->Visible());
}
