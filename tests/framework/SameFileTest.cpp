/*
 * Tests FirstOfSameFile and SameFileAs, which decide whether two paths reach one file. Symbolic
 * links, dangling links, linked folders and the colon form of names are resolved as the system
 * resolves them. Names not yet made are compared without creating anything. Differences in letter
 * case count on an ordinary folder but not on a card that folds case.
 */
#include "framework/SameFile.h"
#include "framework/ColonForm.h"
#include "support/CaseFoldingCard.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace fw;

namespace {

void Make(const QString& path, const QByteArray& bytes = "data") {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

// Each entry is the index of the first name reaching the same file, or its own index. For example,
// {"a", "b", "a"} gives {0, 1, 0}.
std::vector<int> FirstOf(const QString& folder, const QStringList& names) {
    std::vector<FolderItemPtr> items;
    for (const QString& name : names)
        items.push_back(FolderItem::FromNativePath(folder + "/" + name));
    return FirstOfSameFile(items);
}

QStringList Listing(const QString& folder) {
    // Hidden entries are included so that a probe file left behind by the checks would show up.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

TEST(SameFile, WritingReachesWhatTheSystemResolves) {
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("out");
    Make(dir.filePath("out/taken.amr"));
    // Relative link targets resolve from the link's own folder. link.amr reaches taken.amr, and
    // dangling.amr reaches later.amr, which is never created.
    QFile::link("taken.amr", dir.filePath("out/link.amr"));
    QFile::link("../out/later.amr", dir.filePath("out/dangling.amr"));
    QFile::link(dir.filePath("out"), dir.filePath("linked"));
    // In the colon form ':' separates folders, so a colon inside a name is written as ColonInName.
    // The native name "a:b.amr" must match it.
    const QString colon = "a" + QString(ColonInName) + "b.amr";
    auto out = FolderItem::FromNativePath(dir.filePath("out"));
    const struct {
        QString one, other;
        bool same;
    } cases[] = {
        {"out/x.amr", "out/x.amr", true},        {"out/x.amr", "out/y.amr", false},
        {"linked/x.amr", "out/x.amr", true},     {"out/a:b.amr", "out/" + colon, true},
        {"out/link.amr", "out/taken.amr", true}, {"out/dangling.amr", "out/later.amr", true},
        {"out/taken.amr", "out/x.amr", false},
    };
    for (const auto& c : cases) {
        // The second of each pair as the program names it, in the colon form.
        auto one = FolderItem::FromNativePath(dir.filePath(c.one));
        auto other = FolderItem::FromAbsolutePath(out->Parent()->AbsolutePath() + ":" +
                                                  QString(c.other).replace('/', ':'));
        ASSERT_TRUE(other);
        // Entry 1 is 0 when both items reach one file and 1 when they differ.
        EXPECT_EQ(FirstOfSameFile({one, other})[1], c.same ? 0 : 1)
            << c.one.toStdString() << " " << c.other.toStdString();
    }
}

TEST(SameFile, AnOrdinaryFolderKeepsEveryCaseApart) {
    QTemporaryDir dir;
    const QStringList names = {"Song.mp3", "song.mp3", "SONG.MP3", "other.mp3", "Song.mp3"};
    // The repeated "Song.mp3" at index 4 points back to index 0. On an ordinary folder, names
    // differing only in case stay apart.
    EXPECT_EQ(FirstOf(dir.path(), names), (std::vector<int>{0, 1, 2, 3, 0}))
        << "names not made yet";
    EXPECT_TRUE(Listing(dir.path()).isEmpty()) << "the folder is as it was";
    for (const QString& name : names)
        Make(dir.filePath(name));
    EXPECT_EQ(FirstOf(dir.path(), names), (std::vector<int>{0, 1, 2, 3, 0})) << "existing files";
    EXPECT_FALSE(FolderItem::FromNativePath(dir.filePath("Song.mp3"))
                     ->SameFileAs(*FolderItem::FromNativePath(dir.filePath("song.mp3"))));
}

// The card's driver gives "Clip.mp3" and "clip.mp3" inode numbers of their own.
TEST(SameFile, ACardThatFoldsCaseTakesEveryCaseAsOne) {
    CaseFoldingCard card;
    // Without a usable case-folding card, the test is skipped with the card's reason.
    if (!card.Skipped().isEmpty()) GTEST_SKIP() << card.Skipped().toStdString();
    const QString root = card.Path();
    // "Other.MP3" matches "other.mp3" at index 1 although neither file exists, so case folding is
    // judged from the card itself, not from existing files.
    EXPECT_EQ(FirstOf(root, {"Song.mp3", "other.mp3", "song.mp3", "SONG.mp3", "Other.MP3"}),
              (std::vector<int>{0, 1, 0, 0, 1}))
        << "names not made yet";
    EXPECT_TRUE(Listing(root).isEmpty()) << "what was tried is gone";

    ASSERT_TRUE(QDir(root).mkpath("Music"));
    Make(root + "/Music/Clip.mp3", "clip");
    Make(root + "/Music/Other.mp3", "other");
    // "music/new.mp3" and "Music/New.mp3" do not exist, yet they count as one because they reach
    // the same folder under different cases.
    EXPECT_EQ(FirstOf(root, {"Music/Clip.mp3", "music/clip.mp3", "MUSIC/CLIP.MP3",
                             "Music/Other.mp3", "music/new.mp3", "Music/New.mp3"}),
              (std::vector<int>{0, 0, 0, 3, 4, 4}));
    EXPECT_TRUE(FolderItem::FromNativePath(root + "/Music/Clip.mp3")
                    ->SameFileAs(*FolderItem::FromNativePath(root + "/music/clip.MP3")));
    EXPECT_FALSE(FolderItem::FromNativePath(root + "/Music/Clip.mp3")
                     ->SameFileAs(*FolderItem::FromNativePath(root + "/Music/Other.mp3")));
}
