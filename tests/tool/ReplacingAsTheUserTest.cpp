// The tool replaces an existing output only where the user who runs it could have written that
// file in place, following links only as the system lets that user follow them. Run as a user
// who is not root, in folders shared with a group and with everyone.
#include "ToolLines.h"
#include "fixtures/Media.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace tooltest;

namespace {

// The user who converts, another user, and a group the converting user belongs to.
constexpr uid_t user = 47011, other = 47012;
constexpr gid_t group = 47013;

const Settings amr = audioSettings("libopencore_amrnb", "1", "8000", "12.2k");

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The owner, mode and bytes of a file, to see that it was left alone.
struct Kept {
    uid_t owner = 0;
    mode_t mode = 0;
    QByteArray bytes;
    bool operator==(const Kept& o) const {
        return owner == o.owner && mode == o.mode && bytes == o.bytes;
    }
};

Kept keptOf(const QString& path) {
    struct stat st {};
    if (lstat(QFile::encodeName(path), &st) != 0) return {0, 0, "<missing>"};
    return {st.st_uid, st.st_mode & 07777, contents(path)};
}

std::ostream& operator<<(std::ostream& out, const Kept& k) {
    return out << "owner " << k.owner << ", mode " << std::oct << k.mode << std::dec << ", \""
               << k.bytes.toStdString() << "\"";
}

class ReplacingAsTheUser : public testing::Test {
  protected:
    void SetUp() override {
        if (geteuid() != 0) GTEST_SKIP() << "making other users' files needs root";
        if (QStandardPaths::findExecutable("setpriv").isEmpty())
            GTEST_SKIP() << "setpriv is needed to run the tool as another user";
        ASSERT_TRUE(dir_.isValid());
        chmod(QFile::encodeName(dir_.path()), 0755);
        input_ = fixtures::makeTone(dir_.path(), "final.wav", 1);
        ASSERT_FALSE(input_.isEmpty());
    }

    QString file(const QString& name) const { return dir_.filePath(name); }

    // A folder owned by root with the given group and mode.
    void folder(const QString& name, gid_t owningGroup, mode_t mode) {
        ASSERT_TRUE(QDir(dir_.path()).mkpath(name));
        ASSERT_EQ(chown(QFile::encodeName(file(name)), 0, owningGroup), 0);
        ASSERT_EQ(chmod(QFile::encodeName(file(name)), mode), 0);
    }
    void place(const QString& name, const QByteArray& bytes, uid_t owner, mode_t mode) {
        QFile made(file(name));
        ASSERT_TRUE(made.open(QIODevice::WriteOnly));
        made.write(bytes);
        made.close();
        ASSERT_EQ(chown(QFile::encodeName(file(name)), owner, owner), 0);
        ASSERT_EQ(chmod(QFile::encodeName(file(name)), mode), 0);
    }
    void link(const QString& name, const QString& target, uid_t owner) {
        ASSERT_EQ(symlink(QFile::encodeName(target), QFile::encodeName(file(name))), 0);
        ASSERT_EQ(lchown(QFile::encodeName(file(name)), owner, owner), 0);
    }
    // The temporary files left in the folders.
    QStringList leftovers() const {
        QStringList found;
        for (const QString& name : {"shared", "sticky", "home"})
            found += QDir(file(name)).entryList({".vexaro-*"}, QDir::Files | QDir::Hidden);
        return found;
    }

    // The conversion as the user, who belongs to the group.
    QString asUser(const QString& output) const {
        return QString("exec setpriv --reuid=%1 --regid=%1 --groups=%2 ").arg(user).arg(group) +
               audioLine(amr, input_, file(output), "amr");
    }

    QTemporaryDir dir_;
    QString input_;
};

TEST_F(ReplacingAsTheUser, OnlyWhatTheUserCouldWriteInPlace) {
    folder("shared", group, 02775);
    folder("sticky", 0, 01777);
    folder("home", 0, 0755);
    ASSERT_EQ(chown(QFile::encodeName(file("home")), user, user), 0);
    place("shared/final.amr", "theirs", other, 0644);
    place("shared/mine.amr", "mine", user, 0644);
    place("home/kept.amr", "kept", user, 0644);
    place("home/linked.amr", "linked", user, 0640);
    link("home/own link.amr", "linked.amr", user);
    link("sticky/planted.amr", file("home/kept.amr"), other);
    link("sticky/theirs.amr", file("shared/final.amr"), other);
    link("sticky/dangling.amr", file("home/made.amr"), other);
    // Whether the system refuses to follow another user's link in a sticky folder.
    QFile setting("/proc/sys/fs/protected_symlinks");
    const bool linksProtected =
        setting.open(QIODevice::ReadOnly) && setting.readAll().trimmed() == "1";

    struct Case {
        const char* what;
        QString output;
        QString watched; // the file whose owner, mode and bytes tell what happened
        bool replaced;
        const char* said;
    };
    const Case cases[] = {
        {"another user's file in a group folder", "shared/final.amr", "shared/final.amr", false,
         "shared/final.amr\" cannot be written: Permission denied"},
        {"another user's link to another user's file", "sticky/theirs.amr", "shared/final.amr",
         false, "sticky/theirs.amr\" cannot be written: Permission denied"},
        {"another user's link in a sticky folder to the user's file", "sticky/planted.amr",
         "home/kept.amr", !linksProtected,
         linksProtected ? "sticky/planted.amr\" cannot be written: Permission denied"
                        : "muxing overhead"},
        {"another user's dangling link in a sticky folder", "sticky/dangling.amr",
         "sticky/dangling.amr", false, "sticky/dangling.amr\" cannot be"},
        {"the user's own file in a group folder", "shared/mine.amr", "shared/mine.amr", true,
         "muxing overhead"},
        {"the user's own link", "home/own link.amr", "home/linked.amr", true, "muxing overhead"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + (linksProtected ? "" : " (links not protected)"));
        const Kept before = keptOf(file(c.watched));
        const Result run = runLine(asUser(c.output));
        const std::string log = run.output.toStdString();
        EXPECT_TRUE(run.output.contains(c.said)) << log;
        const Kept after = keptOf(file(c.watched));
        if (c.replaced) {
            EXPECT_EQ(run.status, 0) << log;
            EXPECT_TRUE(after.bytes.startsWith("#!AMR\n")) << after;
            EXPECT_EQ(after.owner, user);
            EXPECT_EQ(after.mode, before.mode) << "the mode is kept";
        } else {
            EXPECT_NE(run.status, 0) << log;
            EXPECT_FALSE(run.output.contains("muxing overhead")) << log;
            EXPECT_EQ(after, before);
        }
        EXPECT_EQ(leftovers(), QStringList());
    }
    EXPECT_TRUE(QFileInfo(file("home/own link.amr")).isSymLink()) << "the user's link stays";
    EXPECT_FALSE(QFile::exists(file("home/made.amr"))) << "nothing is made through the link";
}

TEST_F(ReplacingAsTheUser, AFileTheUserCanNoLongerWriteWhenTheConversionEndsIsKept) {
    folder("shared", group, 02775);
    place("shared/mine.amr", "mine", user, 0644);
    // "-re" reads the input at its own pace, so the conversion runs for a second.
    const QString line = asUser("shared/mine.amr").replace(" -i ", " -re -i ");
    QProcess shell;
    shell.setProcessChannelMode(QProcess::MergedChannels);
    shell.start("/bin/sh", {"-c", line});
    QByteArray output;
    while (!output.contains("time=") && shell.waitForReadyRead(20000))
        output += shell.readAll();
    ASSERT_TRUE(output.contains("time=")) << output.toStdString();
    ASSERT_EQ(chown(QFile::encodeName(file("shared/mine.amr")), other, other), 0);
    const Kept before = keptOf(file("shared/mine.amr"));
    ASSERT_TRUE(shell.waitForFinished(20000));
    output += shell.readAll();
    EXPECT_NE(shell.exitCode(), 0);
    EXPECT_TRUE(output.contains("shared/mine.amr\" cannot be written: Permission denied"))
        << output.toStdString();
    EXPECT_FALSE(output.contains("muxing overhead"));
    EXPECT_EQ(keptOf(file("shared/mine.amr")), before);
    EXPECT_EQ(leftovers(), QStringList());
}

} // namespace
