#include "framework/FolderItem.h"
#include "framework/ColonForm.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace fw;

TEST(FolderItem, AbsolutePathIsTheColonFormOfTheBootVolume) {
    QTemporaryDir dir;
    QFile(dir.filePath("a b.mp3")).open(QIODevice::WriteOnly);
    auto file = FolderItem::FromNativePath(dir.filePath("a b.mp3"));
    const QString folderColon = "Root" + QString(dir.path()).replace('/', ':');
    EXPECT_EQ(file->AbsolutePath(), folderColon + ":a b.mp3");
    EXPECT_EQ(file->Name(), "a b.mp3");
    EXPECT_EQ(file->Parent()->AbsolutePath(), folderColon + ":");

    auto again = FolderItem::FromAbsolutePath(file->AbsolutePath());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->NativePath(), dir.filePath("a b.mp3"));
    EXPECT_TRUE(again->Exists());
    EXPECT_EQ(FolderItem::FromAbsolutePath("Root:")->NativePath(), "/");
}

TEST(FolderItem, APathThatNamesNoVolumeGivesNil) {
    EXPECT_FALSE(FolderItem::FromAbsolutePath(":Users:me:x.mp3"));
    EXPECT_FALSE(FolderItem::FromAbsolutePath("Disk:Users:me:x.mp3"));
    EXPECT_FALSE(FolderItem::FromAbsolutePath(""));
    EXPECT_TRUE(FolderItem::FromAbsolutePath("root:tmp"));
}

TEST(FolderItem, AColonInANativeNameSurvivesTheColonForm) {
    QTemporaryDir dir;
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
        EXPECT_EQ(ShownText(item->Name()), name.native);
    }
    auto colonFolder = FolderItem::FromNativePath(dir.filePath("a:b"));
    QDir().mkpath(colonFolder->NativePath());
    EXPECT_TRUE(colonFolder->AbsolutePath().endsWith(":a" + c + "b:"));
}

TEST(FolderItem, TestsAndDelete) {
    QTemporaryDir dir;
    auto folder = FolderItem::FromNativePath(dir.path());
    auto fresh = folder->Child("new.mp3");
    EXPECT_FALSE(fresh->Exists());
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
    for (const auto& [name, same] : cases)
        EXPECT_EQ(song->SameFileAs(*folder->Child(name)), same) << name;
}
