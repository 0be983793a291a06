// The tool never writes over its input, and leaves nothing but a complete file under the
// output's name: not after a failure, a stop or a full disk.
#include "ToolLines.h"
#include "fixtures/Media.h"
#include "support/ProcessTree.h"
#include "support/Vexaro.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace tooltest;

namespace {

// Settings shared by the tests below: MP3 sound, AMR-NB sound, and 3GP video with AMR-NB sound.
const Settings mp3 = audioSettings("libmp3lame", "2", "44100", "192k");
const Settings amr = audioSettings("libopencore_amrnb", "1", "8000", "12.2k");
const Settings threeGp =
    videoSettings("h263", "qcif", "15", "100k", "libopencore_amrnb", "1", "8000", "12.2k");

QByteArray contents(const QString& path) {
    QFile file(path);
    // A file that is missing or will not open reads as "<missing>", so its absence compares as a
    // value of its own.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class OutputSafety : public testing::Test {
  protected:
    QString file(const QString& name) const { return dir_.path() + "/" + name; }
    QString tone(int seconds) {
        return fixtures::makeTone(dir_.path(), QString("tone%1.wav").arg(seconds), seconds);
    }
    // Hidden files are listed as well, so a leftover file whose name starts with a dot is caught.
    QStringList names() const {
        return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    // A failure must exit nonzero, show message, and print no final summary.
    static void expectFailure(const Result& run, const char* message) {
        const std::string log = run.output.toStdString();
        EXPECT_NE(run.status, 0) << log;
        EXPECT_TRUE(run.output.contains(message)) << log;
        EXPECT_FALSE(run.output.contains("muxing overhead")) << log;
    }

    QTemporaryDir dir_;
};

TEST_F(OutputSafety, RefusesAnOutputThatIsTheInputUnderAnotherName) {
    const QString wav = tone(2);
    const QString song = file("song.amr");
    // The AMR file made here is a second input, so a hard link to an input that is not a WAV file
    // is tried as well.
    ASSERT_EQ(runLine(audioLine(amr, wav, song, "amr")).status, 0);
    struct Case {
        const char* what;
        QString input, output;
        QString line;
    };
    const Case cases[] = {
        {"hard link", wav, file("linked.wav"), audioLine(mp3, wav, file("linked.wav"), "wav")},
        {"hard link through AMR", song, file("linked.amr"),
         audioLine(amr, song, file("linked.amr"), "amr")},
        {"symbolic link", wav, file("pointing.wav"),
         audioLine(mp3, wav, file("pointing.wav"), "wav")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray before = contents(c.input);
        // The symbolic case makes a symbolic link; the others make a hard link with ::link, which
        // QFile does not offer.
        if (QString(c.what) == "symbolic link")
            ASSERT_TRUE(QFile::link(c.input, c.output));
        else
            ASSERT_EQ(::link(QFile::encodeName(c.input), QFile::encodeName(c.output)), 0);
        // Whatever the kind of link, the tool must refuse with "is the input" and leave the
        // input's bytes as they were.
        expectFailure(runLine(c.line), "is the input");
        EXPECT_EQ(contents(c.input), before);
    }
}

TEST_F(OutputSafety, AFailedConversionKeepsTheFileThatWasThere) {
    const QString input = tone(2), output = file("out.mp3");
    write(output, "earlier");
    const QStringList before = names();
    Settings unknown = mp3;
    // An encoder that does not exist makes the conversion fail while out.mp3 already holds
    // "earlier".
    unknown.audioCodec = "nosuchcodec";
    expectFailure(runLine(audioLine(unknown, input, output, "mp3")), "Unknown encoder");
    EXPECT_EQ(contents(output), "earlier");
    EXPECT_EQ(names(), before); // no temporary file is left

    // A complete conversion replaces it, readable as any new file.
    const Result run = runLine(audioLine(mp3, input, output, "mp3"));
    EXPECT_EQ(run.status, 0) << run.output.toStdString();
    // Two seconds at 192 kbit/s is about 48000 bytes, so more than 10000 bytes shows a real
    // conversion and not a stub.
    EXPECT_GT(QFileInfo(output).size(), 10000);
    EXPECT_TRUE(QFileInfo(output).permissions() & QFile::ReadOther);
    // The listing matches the one taken before: out.mp3 was replaced where it stood and nothing
    // else remains.
    EXPECT_EQ(names(), before);
}

TEST_F(OutputSafety, AStoppedConversionLeavesNothingUnderTheOutputsName) {
    // A 30-second tone read at real-time pace keeps the conversion running long enough to be
    // stopped partway.
    const QString input = tone(30);
    struct Case {
        const char* what;
        QString line;
        QString output;
        bool existed;
    };
    // "-re" reads the input at its own pace, so the conversion is still running when stopped.
    const auto slow = [&](const Settings& settings, const QString& output, const char* format) {
        return audioLine(settings, input, output, format).replace(" -i ", " -re -i ");
    };
    const Case cases[] = {
        {"new file", slow(mp3, file("new.mp3"), "mp3"), file("new.mp3"), false},
        {"earlier file", slow(mp3, file("old.mp3"), "mp3"), file("old.mp3"), true},
        {"AMR", slow(amr, file("new.amr"), "amr"), file("new.amr"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.existed) write(c.output, "earlier");
        const QStringList before = names();
        QProcess shell;
        shell.setProcessChannelMode(QProcess::MergedChannels);
        // exec replaces the interpreter with the tool, so terminate() sends SIGTERM to the tool
        // itself.
        shell.start("/bin/sh", {"-c", "exec " + c.line});
        QByteArray output;
        // Reading goes on until progress ("time=") shows that the conversion is under way; 20
        // seconds without new output ends the wait.
        while (!output.contains("time=") && shell.waitForReadyRead(20000))
            output += shell.readAll();
        ASSERT_TRUE(output.contains("time=")) << output.toStdString();
        shell.terminate();
        ASSERT_TRUE(shell.waitForFinished(20000));
        output += shell.readAll();
        // A stopped conversion must exit nonzero, say that it was stopped, print no summary, and
        // leave either nothing or the earlier file under the output's name.
        EXPECT_NE(shell.exitCode(), 0);
        EXPECT_TRUE(output.contains("Conversion failed: stopped")) << output.toStdString();
        EXPECT_FALSE(output.contains("muxing overhead"));
        EXPECT_EQ(contents(c.output), c.existed ? "earlier" : "<missing>");
        EXPECT_EQ(names(), before);
    }
}

TEST_F(OutputSafety, AConverterThatIgnoresItsStopIsEndedAndItsFileRemoved) {
    // A stand-in for the installed ffmpeg that ignores the stop and waits on a pipe nobody
    // writes, as ffmpeg does while it opens such an input.
    ASSERT_TRUE(QDir(dir_.path()).mkdir("bin"));
    // Opening this pipe for reading blocks until a writer opens it, and none ever does.
    ASSERT_EQ(mkfifo(QFile::encodeName(file("never")), 0600), 0);
    // The script ignores TERM, INT and HUP, so the tool's stop request does not end it.
    write(file("bin/ffmpeg"), "#!/bin/sh\ntrap '' TERM INT HUP\nread line < \"" +
                                  QFile::encodeName(file("never")) + "\"\n");
    QFile::setPermissions(file("bin/ffmpeg"), QFile::ReadOwner | QFile::ExeOwner);
    const QString input = tone(1), output = file("out.mp3");
    write(output, "earlier");
    const QStringList before = names();
    enum Ending { Stopped, ParentKilled };
    for (const auto& [what, ending] :
         {std::pair{"stopped", Stopped}, std::pair{"its parent killed", ParentKilled}}) {
        SCOPED_TRACE(what);
        QProcess shell;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The bin folder comes first on PATH, so the tool runs this script in place of the
        // installed ffmpeg.
        environment.insert("PATH", file("bin") + ":" + environment.value("PATH"));
        shell.setProcessEnvironment(environment);
        shell.setProcessChannelMode(QProcess::MergedChannels);
        // The command after the tool keeps the interpreter as its parent.
        shell.start("/bin/sh", {"-c", audioLine(mp3, input, output, "mp3") + "; echo after"});
        std::vector<pid_t> tree;
        ASSERT_TRUE(WaitUntil(
            [&] {
                tree = Descendants(pid_t(shell.processId()));
                // Two descendants of the interpreter means the tool and the script under it have
                // both started.
                return tree.size() == 2;
            },
            20000))
            << "the tool and the stand-in";
        // With the interpreter added at the front, tree[0] is the interpreter, tree[1] the tool
        // and tree[2] the script.
        tree.insert(tree.begin(), pid_t(shell.processId()));
        // Stopped sends SIGTERM to the tool; ParentKilled sends SIGKILL to the interpreter. In
        // both cases every process must still end and the output must keep "earlier".
        kill(ending == Stopped ? tree[1] : tree[0], ending == Stopped ? SIGTERM : SIGKILL);
        EXPECT_TRUE(AllEnd(tree));
        ASSERT_TRUE(WaitUntil([&] { return shell.state() == QProcess::NotRunning; }, 20000));
        const QByteArray said = shell.readAll(); // what comes after the interpreter died is lost
        // The stop message is checked only in the case where the interpreter stays alive to pass
        // it on.
        if (ending == Stopped)
            EXPECT_TRUE(said.contains("Conversion failed: stopped")) << said.toStdString();
        EXPECT_EQ(contents(output), "earlier");
        EXPECT_EQ(names(), before);
    }
}

TEST_F(OutputSafety, AFullDiskIsSaidAndKeepsTheFileThatWasThere) {
    const QString input = tone(30);
    // small becomes the mount point of a 40 kB tmpfs inside the private namespace; outside that
    // namespace it stays an empty folder.
    const QString small = file("small");
    ASSERT_TRUE(QDir().mkdir(small));
    struct Case {
        const char* what;
        QString line;
    };
    const Case cases[] = {
        {"MP3", audioLine(mp3, input, small + "/out.mp3", "mp3")},
        {"AMR", audioLine(amr, input, small + "/out.amr", "amr")},
        {"3GP with AMR", videoLine(threeGp, input, small + "/out.3gp", "3gp")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A private mount namespace with a 40 kB file system over the folder.
        const QString script = "mount -t tmpfs -o size=40k tmpfs " + small + " || exit 99; cd " +
                               small +
                               "; echo earlier > out.mp3; echo earlier > out.amr; "
                               "echo earlier > out.3gp; " +
                               c.line + "; echo \"status=$?\"; ls -A; cat out.*";
        const Result run =
            runLine("exec unshare -m sh -c '" + QString(script).replace("'", "'\\''") + "'");
        // Status 99 or an unshare error means private mounts are not allowed here, so the test is
        // skipped and not failed.
        if (run.status == 99 || run.output.contains("unshare failed"))
            GTEST_SKIP() << "no private mounts here: " << run.output.toStdString();
        const std::string log = run.output.toStdString();
        EXPECT_TRUE(run.output.contains("the disk is full")) << log;
        // Messages must not show any ".vexaro-" name.
        EXPECT_FALSE(run.output.contains(".vexaro-")) << "messages name the output itself";
        EXPECT_FALSE(run.output.contains("status=0")) << log;
        EXPECT_FALSE(run.output.contains("muxing overhead")) << log;
        // The listing and contents must show only the three output files, each still holding
        // "earlier": no partial file and no temporary file outlasts the full disk.
        EXPECT_TRUE(run.output.endsWith("out.3gp\nout.amr\nout.mp3\nearlier\nearlier\nearlier\n"))
            << log;
    }
}

} // namespace
