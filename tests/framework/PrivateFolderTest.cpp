/*
 * Tests how PrivateFolderPath chooses the program's private folder. It uses a Vexaro folder inside
 * XDG_RUNTIME_DIR when that folder has mode 0700. Otherwise it uses a Vexaro-<euid> folder under
 * TMPDIR, and it gives an empty path when that candidate fails IsPrivateFolder. The fixture points
 * TMPDIR at a folder inside its own temporary root and clears XDG_RUNTIME_DIR, so each case sets
 * only what it tests. The temporary SpecialFolder and SingleInstanceName are checked to follow the
 * same choice.
 */
#include "framework/PrivateFolder.h"
#include "framework/FolderItem.h"
#include "framework/SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace fw;

namespace {

// The environment of one case: a runtime folder (or none) and a temporary
// folder of its own; umask 0, so that only an explicit mode makes a folder private.
class PrivatePlace : public ::testing::Test {
  protected:
    void SetUp() override {
        // With a mask of 0, Folder's chmod and the code under test both get exactly the modes they
        // ask for, and no inherited mask can make a folder look private by accident. TearDown
        // restores the old mask.
        savedMask = umask(0);
        QDir(root.path()).mkpath("tmp");
        qputenv("TMPDIR", QFile::encodeName(root.filePath("tmp")));
        qunsetenv("XDG_RUNTIME_DIR");
    }
    void TearDown() override { umask(savedMask); }
    QString Folder(const QString& name, int mode) {
        QDir(root.path()).mkpath(name);
        // mkpath leaves an existing folder's mode as it was, so chmod always runs afterwards. For
        // example, Folder("run", 0700) yields root/run with mode 0700.
        chmod(QFile::encodeName(root.filePath(name)).constData(), mode);
        return root.filePath(name);
    }
    // Where the folder is made when no runtime folder serves.
    QString InTemporary() const {
        return root.filePath("tmp") + "/Vexaro-" + QString::number(geteuid());
    }
    static int Mode(const QString& path) {
        struct stat info {};
        // lstat reports a symbolic link's own mode rather than its target's. Masking with 07777
        // drops the file-type bits, leaving for example 0700.
        lstat(QFile::encodeName(path).constData(), &info);
        return info.st_mode & 07777;
    }

    QTemporaryDir root;
    mode_t savedMask = 0;
};

} // namespace

TEST_F(PrivatePlace, TheRuntimeFolderWhenItIsPrivateElseAFolderMadeInTheTemporaryFolder) {
    const struct {
        const char* runtime; // a folder of root with its mode, or a text as it stands
        int mode;
        bool usesRuntime;
    } cases[] = {
        {"run", 0700, true},     {"open-run", 0777, false}, {"group-run", 0750, false},
        {"relative", -1, false}, {"", -1, false},
    };
    for (const auto& c : cases) {
        // A negative mode means the text is used exactly as given. Both a relative path and an
        // empty value must fall back to the temporary folder.
        const QString runtime = c.mode >= 0 ? Folder(c.runtime, c.mode) : QString(c.runtime);
        qputenv("XDG_RUNTIME_DIR", runtime.toUtf8());
        const QString expected = c.usesRuntime ? runtime + "/Vexaro" : InTemporary();
        EXPECT_EQ(PrivateFolderPath(), expected) << c.runtime;
        // Whichever place is chosen, the folder must exist with mode 0700 after the call.
        EXPECT_EQ(Mode(expected), 0700) << c.runtime;
        EXPECT_EQ(SpecialFolder(SpecialFolderKind::Temporary)->NativePath(), expected);
        EXPECT_EQ(QFileInfo(SingleInstanceName()).path(), expected);
    }
}

TEST_F(PrivatePlace, AFolderThatFailsTheCheckIsNotUsed) {
    const QString mine = Folder("mine", 0700);
    const auto folder = [](const QString& at, int mode) {
        QDir().mkpath(at);
        chmod(QFile::encodeName(at).constData(), mode);
    };
    const struct {
        const char* what;
        std::function<void(const QString&)> squat;
    } squats[] = {
        {"open to all", [&](const QString& at) { folder(at, 0777); }},
        {"a link to a private folder", [&](const QString& at) { QFile::link(mine, at); }},
        {"a file", [](const QString& at) { QFile(at).open(QIODevice::WriteOnly); }},
        {"another user's",
         [&](const QString& at) {
             folder(at, 0700);
             // Only root can give the folder another owner. For any other runner the folder stays
             // its own private one, and the check below skips that case.
             if (geteuid() == 0) chown(QFile::encodeName(at).constData(), 65534, 65534);
         }},
    };
    for (const auto& s : squats) {
        // Clears what the previous case left at the candidate path, whether a folder tree, a file
        // or a link, before the next one is put there.
        QDir(InTemporary()).removeRecursively();
        QFile::remove(InTemporary());
        s.squat(InTemporary());
        if (IsPrivateFolder(InTemporary())) continue; // another user is made only by root
        // A squatted candidate yields an empty path and therefore no single-instance name. The
        // temporary SpecialFolder must still fall back to a different private folder.
        EXPECT_EQ(PrivateFolderPath(), "") << s.what;
        EXPECT_EQ(SingleInstanceName(), "") << s.what << ": no hand-over socket";
        const QString temporary = SpecialFolder(SpecialFolderKind::Temporary)->NativePath();
        EXPECT_NE(temporary, InTemporary()) << s.what;
        EXPECT_TRUE(IsPrivateFolder(temporary)) << s.what << ": a folder of this run's own";
    }
}

TEST_F(PrivatePlace, TheRunsOwnFolderIsMadeAgainWhenItHasGone) {
    // The candidate under TMPDIR is made open to all, so the temporary folder must be a fallback.
    // Once that fallback is removed, the next call must make a private folder again rather than
    // return the vanished path.
    Folder("tmp/Vexaro-" + QString::number(geteuid()), 0777);
    const QString first = SpecialFolder(SpecialFolderKind::Temporary)->NativePath();
    ASSERT_TRUE(IsPrivateFolder(first));
    QDir(first).removeRecursively();
    const QString second = SpecialFolder(SpecialFolderKind::Temporary)->NativePath();
    EXPECT_TRUE(IsPrivateFolder(second)) << second.toStdString();
}
