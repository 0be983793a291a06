/*
 * Tests how files reach the main window's input list. Some are named on the command line, and
 * others are handed over by a second launch through a local socket to the running instance. The
 * command-line test builds argv itself and runs _Main, with a polling timer that closes the
 * window. The hand-over tests start the real executable as a QProcess and wait for lstIn in the
 * running window to grow. OwnHandOverFolder points TMPDIR at a test folder and clears
 * XDG_RUNTIME_DIR while it lives, so the socket lands where the test can inspect it. Both
 * variables are put back when it goes out of scope.
 */
#include "framework/OpenDocument.h"
#include "fixtures/Media.h"
#include "framework/Application.h"
#include "framework/MsgBox.h"
#include "framework/PrivateFolder.h"
#include "framework/Runtime.h"
#include "framework/SingleInstance.h"
#include "shell/Startup.h"
#include "support/Modal.h"
#include "support/Vexaro.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtEndian>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Creates the file empty, or empties an existing one, and returns the path so a call can stand
// inline where the path is needed.
QString Touch(const QString& path) {
    QFile(path).open(QIODevice::WriteOnly);
    return path;
}

// Leaves a socket file that nobody listens on, as an instance that crashed does.
void LeaveStaleSocket(const QString& path) {
    // Binding creates the socket file on disk. Closing without ever calling listen leaves that
    // file behind with no one to accept connections.
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Any earlier file is removed first, because bind fails on a path that already exists.
    QFile::remove(path);
    // One byte of sun_path is kept back so the zeroed address always ends in a terminator, even
    // for a path that is too long.
    strncpy(address.sun_path, QFile::encodeName(path).constData(), sizeof(address.sun_path) - 1);
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    close(fd);
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
}

// The hand-over socket in a folder of the test's own for as long as it lives.
class OwnHandOverFolder {
  public:
    // Both values are read before either is changed. qgetenv gives a null array for an unset
    // variable, and Restore uses that to unset it again rather than set it empty.
    explicit OwnHandOverFolder(const QString& folder)
        : tmpdir_(qgetenv("TMPDIR")), runtime_(qgetenv("XDG_RUNTIME_DIR")) {
        qunsetenv("XDG_RUNTIME_DIR");
        qputenv("TMPDIR", QFile::encodeName(folder)); // later launches inherit it
    }
    ~OwnHandOverFolder() {
        Restore("TMPDIR", tmpdir_);
        Restore("XDG_RUNTIME_DIR", runtime_);
    }

  private:
    static void Restore(const char* name, const QByteArray& value) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    QByteArray tmpdir_, runtime_;
};

} // namespace

// The ".." is resolved by the system from deep/sub, where lnk points, so the file found is
// deep/notes.txt. The expected row therefore uses the canonical path. The option between the two
// files is not listed.
TEST(OpenDocument, FilesNamedOnTheCommandLineAreListedOnceTheProgramHasStarted) {
    QTemporaryDir dir;
    const QString song = Touch(dir.filePath("song.mp3"));
    QDir(dir.path()).mkpath("deep/sub");
    QFile::link(dir.filePath("deep/sub"), dir.filePath("lnk"));
    const QString notes = QFileInfo(Touch(dir.filePath("deep/notes.txt"))).canonicalFilePath();
    QDir::setCurrent(dir.path());
    // ".." after a linked folder leads where the system takes it.
    QByteArray program = "vexaro", option = "--verbose", relative = "lnk/../notes.txt",
               absolute = song.toLocal8Bit();
    char* argv[] = {program.data(), absolute.data(), option.data(), relative.data(), nullptr};
    int argc = 4;
    fw::RuntimeStart(argc, argv, {"Vexaro", 1, 0, 0});

    // The 10 ms timer waits until both files are listed, records the first two rows and closes the
    // window, which lets _Main return. The 5 s single shot closes the window anyway, so a missing
    // row fails the test instead of hanging it.
    QStringList rowsAtOpen;
    QTimer close;
    QObject::connect(&close, &QTimer::timeout, [&] {
        if (Window1()->lstIn->ListCount() < 2) return;
        for (int i = 0; i < 2; ++i)
            rowsAtOpen << Window1()->lstIn->List(i);
        Window1()->Close();
    });
    close.start(10);
    QTimer::singleShot(5000, [] { Window1()->Close(); });
    _Main();
    // Rows keep the command-line order, each as its absolute path with "/Volumes/Root" in front.
    EXPECT_EQ(rowsAtOpen, QStringList({"/Volumes/Root" + song, "/Volumes/Root" + notes}));
    _ReleaseModuleObjects();
}

TEST(OpenDocument, ASecondLaunchHandsItsFileToTheRunningWindowAndEnds) {
    const QString executable = QCoreApplication::applicationDirPath() + "/vexaro";
    ASSERT_TRUE(QFile::exists(executable));
    fw::SetExecutablePathForTesting(executable);
    // A crashed earlier run left its socket behind; it does not stop this one.
    LeaveStaleSocket(fw::SingleInstanceName());
    auto w = StartVexaro();
    ASSERT_TRUE(fw::BecomeSingleInstance()) << "this process is the running instance";

    QTemporaryDir dir;
    const QString clip = Touch(dir.filePath("my clip.3gp"));
    QProcess later;
    later.start(executable, {clip});
    // Both conditions are needed: the row shows that the running window took the file, and the
    // finished process shows that the second launch ended on its own.
    ASSERT_TRUE(WaitUntil(
        [&] { return w->lstIn->ListCount() == 1 && later.state() == QProcess::NotRunning; },
        15000));
    EXPECT_EQ(later.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(later.exitCode(), 0);
    EXPECT_EQ(w->lstIn->List(0), "/Volumes/Root" + clip);
    // The proposed output is the input path without its extension.
    EXPECT_EQ(w->txtOut->Text(), "/Volumes/Root" + dir.filePath("my clip"));
    EXPECT_EQ(fw::OpenWindowCount(), 2) << "no second window here";
}

TEST(OpenDocument, TheHandOverSocketIsPrivateAndDropsClientsThatSendGarbage) {
    QTemporaryDir dir;
    qunsetenv("XDG_RUNTIME_DIR");
    qputenv("TMPDIR", QFile::encodeName(dir.path())); // later launches inherit it
    const QString executable = QCoreApplication::applicationDirPath() + "/vexaro";
    fw::SetExecutablePathForTesting(executable);
    auto w = StartVexaro();
    ASSERT_TRUE(fw::BecomeSingleInstance());
    const QString socket = fw::SingleInstanceName();
    ASSERT_TRUE(QFileInfo(socket).exists()) << socket.toStdString();
    EXPECT_TRUE(fw::IsPrivateFolder(QFileInfo(socket).path()));
    // The socket sits in a folder named after the effective user id, inside the TMPDIR set above.
    EXPECT_EQ(QFileInfo(socket).path(), dir.filePath("Vexaro-" + QString::number(geteuid())));

    const QString clip = Touch(dir.filePath("clip.3gp"));
    // Each message begins with a four-byte big-endian length, which these cases declare wrongly or
    // back with bad content.
    const auto length = [](quint32 n) {
        QByteArray head(4, '\0');
        qToBigEndian(n, head.data());
        return head;
    };
    const struct {
        const char* what;
        QByteArray message;
    } garbage[] = {
        {"an endless message", length(0xFFFFFFFF) + QByteArray(64 * 1024, 'x')},
        {"a message over the limit", length(fw::HandOverMessageLimit + 1)},
        {"a relative name", length(6) + QByteArray("clip\0\0", 6)},
        {"no UTF-8", length(3) + QByteArray("/\xff\0", 3)},
        {"no end mark", length(clip.size()) + clip.toUtf8()},
        {"an unfinished message, then silence", length(100) + "/a"},
    };
    for (const auto& g : garbage) {
        QLocalSocket client;
        client.connectToServer(socket);
        ASSERT_TRUE(client.waitForConnected(1000)) << g.what;
        client.write(g.message);
        // The wait allows the idle time plus 3 s, because the unfinished message ends only when
        // the server gives up on a silent client.
        EXPECT_TRUE(WaitUntil([&] { return client.state() == QLocalSocket::UnconnectedState; },
                              fw::HandOverIdleTime + 3000))
            << g.what;
        // An empty read shows that the server closed without answering.
        EXPECT_TRUE(client.readAll().isEmpty()) << g.what << ": not taken";
    }
    // None of the malformed messages added a row.
    EXPECT_EQ(w->lstIn->ListCount(), 0);

    // A proper launch still gets through after the dropped clients, so none of them blocked the
    // server.
    QProcess later;
    later.start(executable, {clip});
    ASSERT_TRUE(WaitUntil(
        [&] { return w->lstIn->ListCount() == 1 && later.state() == QProcess::NotRunning; },
        15000));
    EXPECT_EQ(later.exitCode(), 0);
    EXPECT_EQ(w->lstIn->List(0), "/Volumes/Root" + clip);
}

// Only one/a.amr is in the way of the conversion that is asked about. The two .amr files in "two"
// must keep their text, because b arrives only after the question is answered.
TEST(OpenDocument, AFileHandedOverWhileTheOverwriteQuestionIsOpenIsListedAfterThePress) {
    QTemporaryDir dir;
    OwnHandOverFolder handOver(dir.path());
    const QString executable = QCoreApplication::applicationDirPath() + "/vexaro";
    fw::SetExecutablePathForTesting(executable);
    auto w = StartVexaro();
    ASSERT_TRUE(fw::BecomeSingleInstance());
    // The responder is cleared so that the overwrite question opens as a real QMessageBox, which
    // WhenModalShows can handle.
    fw::SetMsgBoxResponder(nullptr);

    QDir(dir.path()).mkpath("one");
    QDir(dir.path()).mkpath("two");
    const QString a = fixtures::makeTone(dir.filePath("one"), "a.wav", 1);
    const QString b = fixtures::makeTone(dir.filePath("two"), "b.wav", 1);
    ASSERT_FALSE(a.isEmpty() || b.isEmpty());
    Write(dir.filePath("one/a.amr"), "asked about");
    for (const char* name : {"two/a.amr", "two/b.amr"})
        Write(dir.filePath(name), "not asked about");
    // The list is emptied so that a is the only row when the question opens.
    QTest::mouseClick(w->btnRemoveAll, Qt::LeftButton);
    fw::OpenDocument(a);
    ASSERT_EQ(w->popMode->ListIndex(), 1) << "AMR-NB, detected from the name";

    QProcess later;
    int rowsWhenAnswered = -1;
    // While the question is open, this handler launches the second instance with b and waits for
    // it to exit. It records the row count and then answers Yes, or rejects if the box has no Yes
    // button.
    WhenModalShows<QMessageBox>([&](QMessageBox& box) {
        EXPECT_EQ(box.text(), "Ouput File exist. Is it OK to overwrite?");
        later.start(executable, {b});
        EXPECT_TRUE(WaitUntil([&] { return later.state() == QProcess::NotRunning; }, 15000));
        EXPECT_EQ(later.exitCode(), 0) << "the running instance took the file";
        rowsWhenAnswered = w->lstIn->ListCount();
        if (QAbstractButton* yes = box.button(QMessageBox::Yes))
            yes->click();
        else
            box.reject();
    });
    QTest::mouseClick(w->btnConvert, Qt::LeftButton);
    // A count of 1 means that b was accepted by the running instance but not listed until the
    // question was answered.
    EXPECT_EQ(rowsWhenAnswered, 1) << "the file waits while the question is open";
    // b was listed after the press, so the queue holds only the job for a.
    ASSERT_EQ(w->lstQ->ListCount(), 1) << "one job: the file asked about";
    EXPECT_TRUE(w->lstQ->Cell(0, 0).endsWith("one/a.amr\""));

    // The 60 s limit covers the real audio conversion of a.
    ASSERT_TRUE(WaitUntil(
        [&] { return w->lstIn->ListCount() == 2 && w->lblStatus->Text() == "Conversion Done!"; },
        60000));
    EXPECT_EQ(w->lstIn->List(1), "/Volumes/Root" + b);
    // The output field now proposes b's folder with a trailing slash.
    EXPECT_EQ(w->txtOut->Text(), "/Volumes/Root" + dir.filePath("two") + "/")
        << "the output proposed for the arrived file";
    EXPECT_EQ(w->FilesNotOK, 0);
    // Only the file asked about was replaced, and it now holds a real AMR-NB stream.
    EXPECT_EQ(fixtures::probe(dir.filePath("one/a.amr"), "stream=codec_name", "a"), "amr_nb");
    for (const char* name : {"two/a.amr", "two/b.amr"})
        EXPECT_EQ(Contents(dir.filePath(name)), "not asked about") << name;
    w->Close();
}
