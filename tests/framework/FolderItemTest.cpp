/*
 * Tests FolderItem against real temporary folders: the translation between native paths and the
 * colon form that begins with the Root volume, and how colons inside names survive it. It also
 * covers existence, readability, writability, deletion and same-file checks, resolving .. through
 * the file system, and the Stamp that changes when a file appears, is written or is replaced.
 */
#include "framework/FolderItem.h"
#include "framework/ColonForm.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace fw;

TEST(FolderItem, AbsolutePathIsTheColonFormOfTheBootVolume) {
    QTemporaryDir dir;
    QFile(dir.filePath("a b.mp3")).open(QIODevice::WriteOnly);
    auto file = FolderItem::FromNativePath(dir.filePath("a b.mp3"));
    // Example: for a folder /tmp/abc the colon form is Root:tmp:abc, and the file is
    // Root:tmp:abc:a b.mp3.
    const QString folderColon = "Root" + QString(dir.path()).replace('/', ':');
    EXPECT_EQ(file->AbsolutePath(), folderColon + ":a b.mp3");
    EXPECT_EQ(file->Name(), "a b.mp3");
    // A folder's colon form ends with a colon, unlike a file's.
    EXPECT_EQ(file->Parent()->AbsolutePath(), folderColon + ":");

    auto again = FolderItem::FromAbsolutePath(file->AbsolutePath());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->NativePath(), dir.filePath("a b.mp3"));
    EXPECT_TRUE(again->Exists());
    EXPECT_EQ(FolderItem::FromAbsolutePath("Root:")->NativePath(), "/");
}

TEST(FolderItem, APathThatNamesNoVolumeGivesNil) {
    // Only a path that begins with the Root volume name is accepted. A leading colon, another
    // volume name and the empty string give nil, while lowercase root is accepted.
    EXPECT_FALSE(FolderItem::FromAbsolutePath(":Users:me:x.mp3"));
    EXPECT_FALSE(FolderItem::FromAbsolutePath("Disk:Users:me:x.mp3"));
    EXPECT_FALSE(FolderItem::FromAbsolutePath(""));
    EXPECT_TRUE(FolderItem::FromAbsolutePath("root:tmp"));
}

TEST(FolderItem, AColonInANativeNameSurvivesTheColonForm) {
    QTemporaryDir dir;
    // ColonInName is the character that carries a native colon inside one name, since a plain
    // colon separates names in the colon form.
    const QString c = QString(ColonInName);
    auto folder = FolderItem::FromNativePath(dir.path());
    const struct {
        QString native, colonForm;
    } names[] = {
        {"x:y.wav", "x" + c + "y.wav"},
        {"Recording 2024-01-01 12:30:45.wav", "Recording 2024-01-01 12" + c + "30" + c + "45.wav"},
        {"end:", "end" + c},
        {"plain.mp3", "plain.mp3"},
    };
    for (const auto& name : names) {
        auto item = FolderItem::FromNativePath(dir.filePath(name.native));
        EXPECT_EQ(item->Name(), name.colonForm);
        EXPECT_EQ(item->AbsolutePath(), folder->AbsolutePath() + name.colonForm);
        auto again = FolderItem::FromAbsolutePath(item->AbsolutePath());
        ASSERT_TRUE(again);
        EXPECT_EQ(again->NativePath(), dir.filePath(name.native));
        EXPECT_EQ(folder->Child(name.colonForm)->NativePath(), dir.filePath(name.native));
        // ShownText turns that character back into a colon, giving the native name again.
        EXPECT_EQ(ShownText(item->Name()), name.native);
    }
    auto colonFolder = FolderItem::FromNativePath(dir.filePath("a:b"));
    // Made on disk as a folder, so its colon form ends with a separator after the converted name.
    QDir().mkpath(colonFolder->NativePath());
    EXPECT_TRUE(colonFolder->AbsolutePath().endsWith(":a" + c + "b:"));
}

TEST(FolderItem, TestsAndDelete) {
    QTemporaryDir dir;
    auto folder = FolderItem::FromNativePath(dir.path());
    auto fresh = folder->Child("new.mp3");
    EXPECT_FALSE(fresh->Exists());
    // Writability of a missing file is judged by its folder: allowed in the temporary folder,
    // refused under a folder that does not exist.
    EXPECT_TRUE(fresh->IsWriteable()) << "a new file in a writable folder can be written";
    EXPECT_FALSE(folder->Child("missing")->Child("x.mp3")->IsWriteable());
    EXPECT_FALSE(fresh->IsReadable());

    QFile(fresh->NativePath()).open(QIODevice::WriteOnly);
    EXPECT_TRUE(fresh->Exists());
    EXPECT_TRUE(fresh->IsReadable());
    fresh->Delete();
    EXPECT_FALSE(fresh->Exists());
    fresh->Delete(); // no error for a missing file
}

TEST(FolderItem, SameFileIsTheSameDeviceAndInode) {
    QTemporaryDir dir;
    auto folder = FolderItem::FromNativePath(dir.path());
    auto song = folder->Child("song.mp3");
    QFile(song->NativePath()).open(QIODevice::WriteOnly);
    QFile::copy(song->NativePath(), dir.filePath("copy.mp3"));
    ::link(QFile::encodeName(song->NativePath()), QFile::encodeName(dir.filePath("hard.mp3")));
    QFile::link(song->NativePath(), dir.filePath("soft.mp3"));
    const std::pair<const char*, bool> cases[] = {{"song.mp3", true},
                                                  {"hard.mp3", true},
                                                  {"soft.mp3", true},
                                                  {"copy.mp3", false},
                                                  {"missing.mp3", false}};
    // Hard and symbolic links count as the same file as the original; a copy is a separate file,
    // and a missing file matches nothing.
    for (const auto& [name, same] : cases)
        EXPECT_EQ(song->SameFileAs(*folder->Child(name)), same) << name;
}

TEST(FolderItem, DotDotIsTakenThroughTheFileSystem) {
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("deep/sub");
    QFile(dir.filePath("deep/victim.amr")).open(QIODevice::WriteOnly);
    QFile(dir.filePath("file.txt")).open(QIODevice::WriteOnly);
    ASSERT_TRUE(QFile::link(dir.filePath("deep/sub"), dir.filePath("lnk")));
    ASSERT_TRUE(QFile::link(dir.filePath("gone"), dir.filePath("dangling")));
    // Results through lnk use the canonical path of deep, because .. after a link leads to the
    // parent of the link's target. Example: lnk/../victim.amr is deep/sub/.., so it names
    // deep/victim.amr and exists, where cutting the text would have given dir/victim.amr.
    const QString deep = QFileInfo(dir.filePath("deep")).canonicalFilePath();
    const struct {
        const char* path;
        QString native; // empty: as written
        bool exists;
    } cases[] = {
        {"lnk/../victim.amr", deep + "/victim.amr", true},
        {"lnk/./../victim.amr", deep + "/victim.amr", true},
        {"deep/sub/../victim.amr", dir.filePath("deep/victim.amr"), true},
        {"lnk/../../file.txt", QFileInfo(deep).path() + "/file.txt", true},
        {"lnk/new.amr", dir.filePath("lnk/new.amr"), false},
        {"missing/../file.txt", "", false},
        {"file.txt/../file.txt", "", false},
        {"dangling/../file.txt", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        auto item = FolderItem::FromNativePath(dir.filePath(c.path));
        // Where the part before .. is missing, is a plain file or is a dangling link, nothing can
        // be resolved, so the path stays as written and names nothing that exists.
        EXPECT_EQ(item->NativePath(), c.native.isEmpty() ? dir.filePath(c.path) : c.native);
        EXPECT_EQ(item->Exists(), c.exists);
        EXPECT_EQ(item->IsWriteable(), c.exists || QString(c.path) == "lnk/new.amr")
            << "a file can be made only where the system gets to its folder";
        auto again = FolderItem::FromAbsolutePath(item->AbsolutePath());
        EXPECT_EQ(again->NativePath(), item->NativePath());
    }
    // .. above the root stays at the root.
    EXPECT_EQ(FolderItem::FromNativePath("/..")->NativePath(), "/");
}

TEST(FolderItem, StampChangesWhenAFileAppearsIsWrittenOrIsReplaced) {
    QTemporaryDir dir;
    auto song = FolderItem::FromNativePath(dir.filePath("song.mp3"));
    EXPECT_EQ(song->Stamp(), "") << "nothing there";
    QFile file(song->NativePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QString made = song->Stamp();
    EXPECT_NE(made, "");
    EXPECT_EQ(song->Stamp(), made) << "untouched";
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("more");
    file.close();
    const QString written = song->Stamp();
    // Appending changes the stamp even though the name and the file stay the same.
    EXPECT_NE(written, made);
    QFile(dir.filePath("other")).open(QIODevice::WriteOnly);
    // Renaming another file over the name puts a different file under it, and the stamp must
    // change for that as well.
    ASSERT_EQ(
        ::rename(QFile::encodeName(dir.filePath("other")), QFile::encodeName(song->NativePath())),
        0);
    EXPECT_NE(song->Stamp(), written) << "replaced";
}
