/*
 * Drives the open, save and folder dialogs in two ways: through real QFileDialog windows, answered
 * by WhenModalShows as they appear, and through a responder set with SetFileDialogResponder, which
 * is asked instead of any window. Each test checks how the dialog was set up (filter, folder,
 * prompt, mode). It also checks the FolderItem that ShowModal returns, including nil on cancel.
 */
#include "framework/FileDialogs.h"
#include "framework/FileType.h"
#include "support/Modal.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

// Makes a file type and takes its text form. As the FileType test shows, ToString is what
// registers the type, so a dialog filter can then find it by name.
std::shared_ptr<fw::FileType> Type(const QString& name, const QString& extensions) {
    auto type = std::make_shared<fw::FileType>();
    type->SetName(name);
    type->SetExtensions(extensions);
    type->ToString();
    return type;
}

} // namespace

TEST(FileDialogs, TheRealOpenDialogShowsTheFilterFolderAndPromptAndGivesThePick) {
    auto audio = Type("Audio", "mp3;wav");
    auto all = Type("All Files", "*.*");
    QTemporaryDir dir;
    QFile(dir.filePath("song.mp3")).open(QIODevice::WriteOnly);

    fw::OpenDialog dlg;
    // Names of registered types, separated by semicolons; the trailing semicolon adds no filter.
    dlg.SetFilter("Audio;All Files;");
    dlg.SetPromptText("Please pick.");
    dlg.SetInitialDirectory(fw::FolderItem::FromNativePath(dir.path()));
    QStringList filters;
    QString folder, title;
    WhenModalShows<QFileDialog>([&](QFileDialog& d) {
        filters = d.nameFilters();
        folder = d.directory().absolutePath();
        title = d.windowTitle();
        d.selectFile(dir.filePath("song.mp3"));
        static_cast<QDialog&>(d).accept();
    });
    fw::FolderItemPtr pick = dlg.ShowModal();
    ASSERT_TRUE(pick);
    EXPECT_EQ(pick->NativePath(), dir.filePath("song.mp3"));
    // Each extension becomes a case-insensitive pattern, so mp3 turns into *.[mM][pP]3, and the
    // *.* of All Files becomes a plain *.
    EXPECT_EQ(filters, QStringList({"Audio (*.[mM][pP]3 *.[wW][aA][vV])", "All Files (*)"}));
    EXPECT_EQ(folder, QDir(dir.path()).absolutePath());
    EXPECT_EQ(title, "Please pick.");
}

TEST(FileDialogs, TheRealSaveAndFolderDialogsGiveNewFilesAndFoldersAndNilWhenCancelled) {
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("out");

    fw::SaveAsDialog save;
    save.SetInitialDirectory(fw::FolderItem::FromNativePath(dir.path()));
    WhenModalShows<QFileDialog>([&](QFileDialog& d) {
        d.selectFile(dir.filePath("new name"));
        static_cast<QDialog&>(d).accept();
    });
    fw::FolderItemPtr file = save.ShowModal();
    ASSERT_TRUE(file);
    EXPECT_EQ(file->NativePath(), dir.filePath("new name"));
    EXPECT_FALSE(file->Exists()) << "the dialog only names the file";

    fw::SelectFolderDialog folder;
    folder.SetInitialDirectory(fw::FolderItem::FromNativePath(dir.path()));
    WhenModalShows<QFileDialog>([&](QFileDialog& d) {
        // The folder dialog must choose directories, not files.
        EXPECT_EQ(d.fileMode(), QFileDialog::Directory);
        d.selectFile(dir.filePath("out"));
        static_cast<QDialog&>(d).accept();
    });
    fw::FolderItemPtr chosen = folder.ShowModal();
    ASSERT_TRUE(chosen);
    EXPECT_TRUE(chosen->Directory());
    EXPECT_EQ(chosen->NativePath(), dir.filePath("out"));

    // Cancelling makes ShowModal return nil instead of a folder item.
    WhenModalShows<QFileDialog>([](QFileDialog& d) { d.reject(); });
    EXPECT_EQ(folder.ShowModal(), nullptr);
}

TEST(FileDialogs, AResponderSeesTheDialogAndAnswersInsteadOfTheUser) {
    auto home = fw::SpecialFolder(fw::SpecialFolderKind::UserHome);
    std::vector<fw::FileDialogKind> kinds;
    // With a responder set, no window is shown: ShowModal returns whatever the responder gives.
    // Here that is a new child for SaveAs and nil for Open.
    fw::SetFileDialogResponder([&](const fw::FolderItemDialog& d) -> fw::FolderItemPtr {
        kinds.push_back(d.Kind());
        EXPECT_EQ(d.InitialDirectory(), home);
        return d.Kind() == fw::FileDialogKind::SaveAs ? home->Child("x.mp3") : nullptr;
    });
    fw::SaveAsDialog save;
    save.SetInitialDirectory(home);
    fw::OpenDialog open;
    open.SetInitialDirectory(home);
    EXPECT_EQ(save.ShowModal()->Name(), "x.mp3");
    EXPECT_EQ(open.ShowModal(), nullptr);
    EXPECT_EQ(kinds, std::vector<fw::FileDialogKind>(
                         {fw::FileDialogKind::SaveAs, fw::FileDialogKind::Open}));
    // Removes the responder so later tests show real dialogs again.
    fw::SetFileDialogResponder(nullptr);
}
