/*
 * Drives the real window through its Convert button to pin down the checks a press runs before any
 * job is queued. These cover empty fields, missing or unreadable inputs, output paths that cannot
 * be written or are the wrong kind, outputs that land on an input or on each other, and the single
 * overwrite question. The fixture records every message box and answers it, creates inputs in a
 * temporary folder named under /Volumes/Root, and waits in FinishRun for a run to end before
 * dismissing the panel. A refused press shows one message, queues nothing and adds no tool call.
 */
#include "engine/frmAdv.h"
#include "framework/ColonForm.h"
#include "framework/FolderItem.h"
#include "framework/MsgBox.h"
#include "support/CaseFoldingCard.h"
#include "support/FakeTool.h"
#include "support/Vexaro.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// A carriage return, which the messages put between their text and each "-> " line naming a file.
const QString CR = QString(QChar(13));

// The real window beside a recording tool, with files in a folder of their own.
class RunChecks : public ::testing::Test {
  protected:
    void SetUp() override {
        tool.UseAsProgramFolder();
        w = StartVexaro();
        // Every box's text is appended to shown in order. Only a box asking with button set 36
        // gets answer; every other box is answered OK.
        fw::SetMsgBoxResponder([this](const QString& text, int buttons, const QString&) {
            shown << text;
            return buttons == 36 ? answer : fw::MsgBoxOK;
        });
    }

    // A file in the folder, as the list holds it.
    QString File(const QString& name, bool create = true) {
        // Each created file holds "data", so a test can read it back later to see that no job
        // wrote over it. With create false only the name is returned and nothing is put on disk.
        if (create) {
            QFile file(dir.filePath(name));
            file.open(QIODevice::WriteOnly);
            file.write("data");
        }
        return "/Volumes/Root" + dir.filePath(name);
    }
    void List(const QStringList& paths) {
        for (const QString& path : paths)
            w->lstIn->AddRow(path);
    }
    void Convert() { QTest::mouseClick(w->btnConvert, Qt::LeftButton); }
    // Waits until the run's jobs have reached the tool, the last has ended and
    // the panel has come to rest, then presses "OK" to let it slide out.
    void FinishRun(int callsSoFar) {
        // callsSoFar is a running total for the whole test, because the tool's list of calls is
        // never cleared; a test that finishes runs of 1 and then 2 jobs passes 1 and then 3.
        // Besides the count, the run counts as over only when OK is enabled, tProgress is back in
        // Mode 0 and fProg sits at Left 0.
        ASSERT_TRUE(WaitUntil([&] {
            return tool.Calls().size() == callsSoFar && w->btnOK->Enabled() &&
                   w->tProgress->Mode() == 0 && w->fProg->Left() == 0;
        }));
        QTest::mouseClick(w->btnOK, Qt::LeftButton);
        // A next press is possible only once the panel is hidden and Convert is enabled again.
        ASSERT_TRUE(WaitUntil([&] { return !w->fProg->Visible() && w->btnConvert->Enabled(); }));
    }
    // Column 0 of each queue row is the job's full command line.
    QStringList Queue() const {
        QStringList lines;
        for (int row = 0; row < w->lstQ->ListCount(); ++row)
            lines << w->lstQ->Cell(row, 0);
        return lines;
    }

    FakeTool tool{"muxing overhead: 0.1%\n"};
    QTemporaryDir dir;
    std::shared_ptr<ui::Window1> w;
    QStringList shown;
    // Starts as Yes, so a press that meets the overwrite question goes on unless a test sets No.
    int answer = fw::MsgBoxYes;
};

} // namespace

TEST_F(RunChecks, EachCheckHasItsMessageAndTheFirstFailureWins) {
    // Index 3 writes .mp3 files. With nothing listed, the very first check fails.
    w->popMode->SetListIndex(3);
    Convert();
    EXPECT_EQ(shown.takeLast(), "Input or Ouput file(s) are not filled.");

    // b.wav is named but not created, so it is the one input the existence check reports; a and c
    // exist.
    const QString a = File("a.wav"), b = File("b.wav", false), c = File("c.wav");
    List({a, b, c});
    Convert();
    EXPECT_EQ(shown.takeLast(), "Input or Ouput file(s) are not filled.") << "no output yet";

    w->txtOut->SetText("/Volumes/Root/no/such/folder/x");
    Convert();
    EXPECT_EQ(shown.takeLast(), "Input File does not exist!" + CR + "-> " + b)
        << "inputs are checked before the output";

    // Opening for writing creates b.wav empty, which is enough for the existence check to pass.
    QFile(dir.filePath("b.wav")).open(QIODevice::WriteOnly);
    Convert();
    EXPECT_EQ(shown.takeLast(),
              "Ouput File is not writable! Please select another ouput destination.");
    w->txtOut->SetText(dir.path() + "/");
    Convert();
    EXPECT_EQ(shown.takeLast(),
              "Ouput File is not writable! Please select another ouput destination.")
        << "a path that names no volume cannot be written";

    // With three inputs the output must be a folder, and the existing folder named without a
    // trailing / counts as a file.
    w->txtOut->SetText("/Volumes/Root" + dir.path());
    Convert();
    EXPECT_EQ(shown.takeLast(), "Output is a file. Please select a folder for output.");

    // With the trailing / the folder passes, and switching to Auto (index 0) leaves only the
    // multiple-file rule to fail.
    w->txtOut->SetText("/Volumes/Root" + dir.path() + "/");
    w->popMode->SetListIndex(0);
    Convert();
    EXPECT_EQ(
        shown.takeLast(),
        "In multiple file conversion, the automatic detection of the conversion you are trying "
        "to make is not suppported. Please select it manually.");
    // Each press above took exactly one message off shown, so none is left, and no refused press
    // reached the queue or the tool.
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(w->lstQ->ListCount(), 0);
    EXPECT_TRUE(tool.Calls().isEmpty());
}

TEST_F(RunChecks, OneFileChecks) {
    // A single input needs a file as output, so the folder with its trailing / is refused.
    w->popMode->SetListIndex(3);
    const QString a = File("a.wav");
    List({a});
    w->txtOut->SetText("/Volumes/Root" + dir.path() + "/");
    Convert();
    EXPECT_EQ(shown.takeLast(), "Output is a folder. Please select a file for output.");

    // existing.mp3 is created on disk, so this press reaches the overwrite question. With No the
    // press stops there, with no further message and no queued job.
    w->txtOut->SetText(File("existing.mp3"));
    answer = fw::MsgBoxNo;
    Convert();
    EXPECT_EQ(shown.takeLast(), "Ouput File exist. Is it OK to overwrite?");
    EXPECT_TRUE(shown.isEmpty()) << "No ends the handler silently";
    EXPECT_EQ(w->lstQ->ListCount(), 0);

    answer = fw::MsgBoxYes;
    Convert();
    EXPECT_EQ(shown.takeLast(), "Ouput File exist. Is it OK to overwrite?");
    EXPECT_EQ(w->lstQ->ListCount(), 1);
    FinishRun(1);
    EXPECT_EQ(w->FilesNotOK, 0);
}

TEST_F(RunChecks, AJobThatWouldWriteOverItsOwnInputIsRefused) {
    w->popMode->SetListIndex(3);
    // Sets up other ways to reach src/song.mp3. backup/song.mp3 is a hard link to it, linked is a
    // symbolic link to src, and sub is a symbolic link to src/sub, so the system resolves sub/..
    // to src.
    ASSERT_TRUE(QDir(dir.path()).mkpath("src") && QDir(dir.path()).mkpath("backup"));
    const QString song = File("src/song.mp3"), other = File("src/other.wav");
    ASSERT_EQ(link(QFile::encodeName(dir.filePath("src/song.mp3")),
                   QFile::encodeName(dir.filePath("backup/song.mp3"))),
              0);
    ASSERT_TRUE(QFile::link(dir.filePath("src"), dir.filePath("linked")));
    ASSERT_TRUE(QDir(dir.path()).mkpath("src/sub"));
    ASSERT_TRUE(QFile::link(dir.filePath("src/sub"), dir.filePath("sub")));
    struct Case {
        const char* what;
        QStringList inputs; // the last one is refused
        QString output;
    };
    const QString root = "/Volumes/Root" + dir.path();
    // Mode 3 adds .mp3 to the output, so every case lands on src/song.mp3. song.chopped(4) drops
    // ".mp3" from the input's own name, and backup/song and linked/song reach it through the
    // links. In the folder case other.wav becomes backup/other.mp3 but song.mp3 becomes
    // backup/song.mp3, the hard link, so song is the input named.
    const Case cases[] = {
        {"its own name", {song}, song.chopped(4)},
        {"a hard link", {song}, root + "/backup/song"},
        {"a linked folder", {song}, root + "/linked/song"},
        {"several into a folder with a hard link", {other, song}, root + "/backup/"},
        {"an input named through '..' after a linked folder",
         {root + "/sub/../song.mp3"},
         root + "/src/song"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w->lstIn->DeleteAllRows();
        List(c.inputs);
        w->popMode->SetListIndex(3);
        w->txtOut->SetText(c.output);
        Convert();
        ASSERT_FALSE(shown.isEmpty());
        EXPECT_EQ(shown.takeLast(), "The output file is the input file itself. Please select "
                                    "another output destination." +
                                        CR + "-> " + c.inputs.last());
        EXPECT_TRUE(shown.isEmpty()) << "refused before the overwrite question";
        EXPECT_EQ(w->lstQ->ListCount(), 0);
    }
    EXPECT_TRUE(tool.Calls().isEmpty());
}

TEST_F(RunChecks, TwoJobsThatWouldWriteOneFileAreRefused) {
    // Every case writes into out/ with mode 3, so each output is out/<name>.mp3. out/link.mp3 is a
    // relative symbolic link to taken.mp3 in the same folder.
    for (const char* folder : {"a", "b", "one", "out"})
        ASSERT_TRUE(QDir(dir.path()).mkpath(folder));
    File("out/taken.mp3");
    ASSERT_TRUE(QFile::link("taken.mp3", dir.filePath("out/link.mp3")));
    // As the list holds a file that is named with a ":" on disk.
    const auto Listed = [&](const QString& name) {
        File(name);
        return w->PosixPath(fw::FolderItem::FromNativePath(dir.filePath(name))->AbsolutePath());
    };
    const QString root = "/Volumes/Root" + dir.path();
    struct Case {
        const char* what;
        QStringList inputs;
        int first, second; // the inputs named
    };
    // In the first case a/x.wav and b/x.wav both give out/x.mp3, with one/y.wav between them, so
    // the message names inputs 0 and 2. song.wav and song.ogg both give out/song.mp3. The name
    // with ':' and the name with ColonInName in its place are expected to give one output name.
    // a/link.wav writes out/link.mp3, which the system opens as out/taken.mp3, the output of
    // b/taken.wav.
    const Case cases[] = {
        {"one name from two folders", {File("a/x.wav"), File("one/y.wav"), File("b/x.wav")}, 0, 2},
        {"one name, two kinds", {File("one/song.wav"), File("one/song.ogg")}, 0, 1},
        {"a name with a colon and one with the character it stands as",
         {Listed("one/12:30.wav"), Listed("one/12" + QString(fw::ColonInName) + "30.wav")},
         0,
         1},
        {"a link to the output of another job", {File("a/link.wav"), File("b/taken.wav")}, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w->lstIn->DeleteAllRows();
        List(c.inputs);
        w->popMode->SetListIndex(3);
        w->txtOut->SetText(root + "/out/");
        Convert();
        EXPECT_EQ(shown,
                  QStringList("Two input files would be converted into the same output "
                              "file. Please convert them separately." +
                              CR + "-> " + c.inputs[c.first] + CR + "-> " + c.inputs[c.second]))
            << "refused before the overwrite question";
        EXPECT_EQ(w->lstQ->ListCount(), 0);
        shown.clear();
    }
    EXPECT_TRUE(tool.Calls().isEmpty());
}

// The checks look at what the system opens: ".." goes back from a link's target.
TEST_F(RunChecks, TheOutputIsCheckedWhereTheSystemResolvesIt) {
    // lnk points at deep/sub and linked at deep. The system resolves lnk/.. to deep, not to the
    // temporary folder where lnk itself sits.
    ASSERT_TRUE(QDir(dir.path()).mkpath("deep/sub"));
    ASSERT_TRUE(QFile::link(dir.filePath("deep/sub"), dir.filePath("lnk")));
    ASSERT_TRUE(QFile::link(dir.filePath("deep"), dir.filePath("linked")));
    File("deep/victim.amr");
    const QString root = "/Volumes/Root" + dir.path();
    struct Case {
        const char* what;
        QStringList inputs;
        QString output;
    };
    // Mode 1 adds .amr, so every case writes deep/victim.amr: through lnk's target and ..,
    // directly through linked, and in the last case through victim.wav going into linked/. Each
    // press has to reach the overwrite question, where No ends it.
    const Case cases[] = {
        {"'..' after a linked folder", {File("a.wav")}, root + "/lnk/../victim"},
        {"a linked folder", {File("a.wav")}, root + "/linked/victim"},
        {"several into a linked folder", {File("a.wav"), File("victim.wav")}, root + "/linked/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w->lstIn->DeleteAllRows();
        List(c.inputs);
        w->popMode->SetListIndex(1);
        w->txtOut->SetText(c.output);
        answer = fw::MsgBoxNo;
        Convert();
        EXPECT_EQ(shown, QStringList{"Ouput File exist. Is it OK to overwrite?"});
        EXPECT_EQ(w->lstQ->ListCount(), 0);
        shown.clear();
    }
    EXPECT_TRUE(tool.Calls().isEmpty());
    // The file still holds the "data" it was created with, so nothing was written over it.
    QFile victim(dir.filePath("deep/victim.amr"));
    ASSERT_TRUE(victim.open(QIODevice::ReadOnly));
    EXPECT_EQ(victim.readAll(), "data");
}

TEST_F(RunChecks, AsksOnceWhenAnyFileTheRunWritesExists) {
    struct Case {
        const char* what;
        QStringList inputs;
        QString output;
        int mode;
        QStringList existing; // in the folder before the run
        bool asked;
    };
    const QString root = "/Volumes/Root" + dir.path();
    // asked is true when a name the run would write already exists. That means song.amr for mode 1
    // and also in Auto, and b.mp3 and c.mp3 for mode 3, which still give a single question.
    // song.mp3 beside an .amr output does not count.
    const Case cases[] = {
        {"the field plus the extension", {"song.wav"}, root + "/song", 1, {"song.amr"}, true},
        {"in Auto, the detected conversion's", {"song.wav"}, root + "/song", 0, {"song.amr"}, true},
        {"several into a folder",
         {"a.wav", "b.wav", "c.wav"},
         root + "/",
         3,
         {"b.mp3", "c.mp3"},
         true},
        {"another kind beside it", {"song.wav"}, root + "/song", 1, {"song.mp3"}, false},
        {"nothing there", {"a.wav", "b.wav"}, root + "/", 3, {}, false},
    };
    int calls = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only files are removed between cases, including the previous case's inputs, which are
        // made again below.
        for (const QString& name : QDir(dir.path()).entryList(QDir::Files))
            QFile::remove(dir.filePath(name));
        for (const QString& name : c.existing)
            File(name);
        w->lstIn->DeleteAllRows();
        for (const QString& name : c.inputs)
            List({File(name)});
        w->popMode->SetListIndex(c.mode);
        w->txtOut->SetText(c.output);
        answer = fw::MsgBoxNo;
        Convert();
        EXPECT_EQ(shown, c.asked ? QStringList{"Ouput File exist. Is it OK to overwrite?"}
                                 : QStringList{});
        if (c.asked) EXPECT_EQ(w->lstQ->ListCount(), 0) << "No ends the press";
        // A case that is not asked runs. calls keeps the total of jobs run so far: 1 after the
        // case with one input, then 3 after the case with two, which is what FinishRun expects.
        if (!c.asked) FinishRun(calls += c.inputs.size());
        shown.clear();
    }
}

TEST_F(RunChecks, AutoDetectsTheConversionOfOneFile) {
    List({File("song.ogg")});
    // The output is given without an extension; Auto picks both the conversion and its extension.
    w->txtOut->SetText("/Volumes/Root" + dir.filePath("song"));
    w->popMode->SetListIndex(0);
    Convert();
    EXPECT_TRUE(shown.isEmpty());
    // For an .ogg input Auto settles on AMR, and the popup itself shows the detected entry
    // afterwards.
    EXPECT_EQ(w->popMode->Text(), "Mobile Audio - AMR-NB Audio");
    ASSERT_EQ(w->lstQ->ListCount(), 1);
    EXPECT_TRUE(w->lstQ->Cell(0, 0).contains(" -f amr ")) << w->lstQ->Cell(0, 0).toStdString();
    EXPECT_TRUE(w->lstQ->Cell(0, 0).endsWith("song.amr\""));
    FinishRun(1);

    w->lstIn->DeleteAllRows();
    // The output field still names song. For an .mp4 input Auto finds no conversion, and nothing
    // is queued.
    List({File("clip.mp4")});
    w->popMode->SetListIndex(0);
    Convert();
    EXPECT_EQ(shown.takeLast(),
              "Could not detect the conversion you are trying to make. Please select it manually.");
    EXPECT_EQ(w->lstQ->ListCount(), 0);
}

TEST_F(RunChecks, EveryConversionAtMediumQueuesItsExactLine) {
    // The input name holds a space, so each line has to keep it inside its quotes.
    const QString in = File("in put.wav");
    List({in});
    const QString out = "/Volumes/Root" + dir.filePath("out");
    w->txtOut->SetText(out);
    const QString toolPath = "\"" + w->appDir + "ffmpeg\"";
    // QString::arg fills every copy of a placeholder, so %6 lands both in the metadata target and
    // in the output's extension. For item 3 the line carries -acodec libmp3lame -ac 2 -ar 44100
    // -ab 192k -f mp3 and writes OUT.mp3.
    const QString audio = "TOOL -y -vn -i \"IN\" -y -acodec %1 -ac %2 -ar %3 -ab %4 -f %5 "
                          "-map_meta_data \"OUT.%6\":\"IN\"  \"OUT.%6\"";
    // The size comes with its leading space, as in " -s qcif". Conversions without a size pass an
    // empty string and keep the single space before -r.
    const QString video = "TOOL -y -i  \"IN\" -vcodec %1%2 -r %3 -b %4 -acodec %5 -ac 2 -ar %6 "
                          "-ab %7  -f %8 -map_meta_data \"OUT.%9\":\"IN\"  \"OUT.%9\"";
    const QStringList expected = {
        audio.arg("libopencore_amrnb", "1", "8000", "10.2k", "amr", "amr"),
        video.arg("h263", " -s qcif", "15", "100k", "libfaac", "32000", "64k", "3gp", "3gp"),
        audio.arg("libmp3lame", "2", "44100", "192k", "mp3", "mp3"),
        audio.arg("wmav2", "2", "44100", "192k", "asf", "wma"),
        audio.arg("vorbis", "2", "44100", "192k", "ogg", "ogg"),
        audio.arg("pcm_s16le", "2", "44100", "1411k", "wav", "wav"),
        video.arg("mpeg1video", "", "25", "1100k", "libmp3lame", "44100", "128k", "mpeg", "mpg"),
        video.arg("msmpeg4v2", "", "25", "700k", "libmp3lame", "44100", "128k", "avi", "avi"),
        video.arg("wmv2", "", "25", "700k", "wmav2", "44100", "128k", "asf", "wmv"),
        video.arg("flv", "", "25", "500k", "libmp3lame", "44100", "128k", "flv", "flv"),
        video.arg("mpeg4", "", "25", "700k", "libfaac", "44100", "128k", "mov", "mov"),
        video.arg("mpeg4", " -s 480x320", "25", "700k", "libfaac", "44100", "128k", "mp4", "mp4"),
        video.arg("mpeg4", " -s 320x240", "29.97", "700k", "libfaac", "24000", "128k", "psp",
                  "mp4"),
    };
    // Popup index item takes expected[item - 1], since index 0 is Auto and has no fixed line.
    for (int item = 1; item <= 13; ++item) {
        w->popMode->SetListIndex(item);
        Convert();
        ASSERT_EQ(w->lstQ->ListCount(), 1) << item;
        QString line = expected[item - 1];
        // The words are swapped only after arg has run: TOOL becomes the quoted program path in
        // appDir, IN the input and OUT the output field.
        line.replace("TOOL", toolPath).replace("IN", in).replace("OUT", out);
        EXPECT_EQ(w->lstQ->Cell(0, 0), line) << w->popMode->Text().toStdString();
        // Each pass queues and runs one job, so the tool's running total of calls equals item.
        FinishRun(item);
    }
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(tool.Calls().size(), 13);
}

TEST_F(RunChecks, SeveralFilesIntoAFolderWithTheirOptionsStartOneJobEach) {
    const QString a = File("a.wav"), b = File("my.b.ogg"), c = File("c.mp3");
    List({a, b, c});
    // The row cells after the name give options appended after the output, as the expected endings
    // show. Columns 1 and 2 are a start and a length, 3 and 4 a crop from top and bottom, 5 and 6
    // from left and right, and 7 an aspect. Mode 6 writes .wav and replaces only the last
    // extension, so my.b.ogg becomes my.b.wav.
    w->lstIn->SetCell(0, 1, "00:00:10");
    w->lstIn->SetCell(0, 2, "00:00:30");
    w->lstIn->SetCell(0, 3, "8");
    w->lstIn->SetCell(0, 4, "8");
    w->lstIn->SetCell(0, 7, "16:9");
    w->lstIn->SetCell(1, 2, "00:00:05");
    w->lstIn->SetCell(2, 5, "2");
    w->lstIn->SetCell(2, 6, "4");
    QDir(dir.path()).mkpath("out");
    const QString folder = "/Volumes/Root" + dir.filePath("out") + "/";
    w->txtOut->SetText(folder);
    w->popMode->SetListIndex(6);
    Convert();
    EXPECT_TRUE(shown.isEmpty()) << shown.join("|").toStdString();
    const QStringList queue = Queue();
    ASSERT_EQ(queue.size(), 3);
    EXPECT_TRUE(queue[0].endsWith("\"" + folder +
                                  "a.wav\" -ss 00:00:10 -t 00:00:30 -croptop 8 "
                                  "-cropbottom 8 -aspect 16:9"))
        << queue[0].toStdString();
    EXPECT_TRUE(queue[1].endsWith("\"" + folder + "my.b.wav\"")) << "no trim without a start";
    EXPECT_TRUE(queue[2].endsWith("\"" + folder + "c.wav\" -cropleft 2 -cropright 4"));
    EXPECT_EQ(w->lstQ->Cell(1, 1), "00:00:05") << "the trim length is carried";
    EXPECT_EQ(w->FilesNotOK, 0);

    FinishRun(3);
    const QList<QStringList> calls = tool.Calls();
    // The tool receives the queued line split into arguments with the quotes gone, so the input
    // path is one argument.
    EXPECT_EQ(calls[0].mid(0, 4), QStringList({"-y", "-vn", "-i", a}));
    EXPECT_EQ(calls[1].last(), folder + "my.b.wav");
    EXPECT_EQ(calls[2].mid(calls[2].size() - 5),
              QStringList({folder + "c.wav", "-cropleft", "2", "-cropright", "4"}));
    EXPECT_EQ(w->lstQ->ListCount(), 1) << "the last job's row stays";
}

TEST_F(RunChecks, UnreadableInput) {
    if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
    const QString a = File("a.wav");
    // With only the owner's write permission left, the file exists but cannot be opened for
    // reading.
    QFile(dir.filePath("a.wav")).setPermissions(QFile::WriteOwner);
    List({a});
    w->txtOut->SetText("/Volumes/Root" + dir.filePath("a"));
    w->popMode->SetListIndex(3);
    Convert();
    EXPECT_EQ(shown.takeLast(), "Input File is not readable!" + CR + "-> " + a);
}

TEST_F(RunChecks, AClickThatArrivesDuringTheChecksIsNotDelivered) {
    List({File("a.wav"), File("b.wav"), File("c.wav")});
    QDir(dir.path()).mkpath("out");
    w->txtOut->SetText("/Volumes/Root" + dir.filePath("out") + "/");
    w->popMode->SetListIndex(3);
    // Waits for the first yield of the checks, as a second click of an impatient user.
    const QPoint middle = w->btnConvert->rect().center();
    // The press and release are posted before Convert() runs. They wait in the event queue and
    // reach the button only when the checks first let events through.
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QCoreApplication::postEvent(
            w->btnConvert, new QMouseEvent(type, middle, w->btnConvert->mapToGlobal(middle),
                                           Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    int clicks = 0;
    // The button's Action is wrapped to count the presses that get through, and it calls the
    // original so the run still happens.
    const auto countClicks = w->btnConvert->Action;
    w->btnConvert->Action = [&] {
        ++clicks;
        countClicks();
    };
    Convert();
    // Only the direct click counts, and the run holds one job per input.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Queue().size(), 3);
    FinishRun(3);
    EXPECT_EQ(tool.Calls().size(), 3);
}

TEST_F(RunChecks, AnOutputThatIsAnotherInputOfTheRunIsRefused) {
    ASSERT_TRUE(QDir(dir.path()).mkpath("src") && QDir(dir.path()).mkpath("out"));
    const QString a = File("src/a.wav"), c = File("src/c.mp3");
    const QByteArray cNative = QFile::encodeName(dir.filePath("src/c.mp3"));
    const QByteArray aOut = QFile::encodeName(dir.filePath("out/a.mp3"));
    struct Case {
        const char* what;
        std::function<void()> prepare;
        QStringList inputs;
    };
    // Each case makes a.wav's output, out/a.mp3, the same file as the second input: a symbolic
    // link to src/c.mp3, a hard link to it, or that very file listed as an input. The third path
    // is built with create false when the array is made, and prepare creates the file later.
    const Case cases[] = {
        {"a link to another input", [&] { ASSERT_EQ(symlink("../src/c.mp3", aOut), 0); }, {a, c}},
        {"a hard link of another input", [&] { ASSERT_EQ(link(cNative, aOut), 0); }, {a, c}},
        {"an input that another job writes",
         [&] { File("out/a.mp3"); },
         {a, File("out/a.mp3", false)}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // The out folder is removed and made again so that links from the previous case do not
        // remain.
        QDir(dir.filePath("out")).removeRecursively();
        QDir(dir.path()).mkpath("out");
        k.prepare();
        w->lstIn->DeleteAllRows();
        List(k.inputs);
        w->popMode->SetListIndex(3);
        w->txtOut->SetText("/Volumes/Root" + dir.filePath("out") + "/");
        Convert();
        EXPECT_EQ(shown, QStringList("An input file would be converted over another input file. "
                                     "Please select another output destination." +
                                     CR + "-> " + a + CR + "-> " + k.inputs[1]))
            << "refused before the overwrite question";
        EXPECT_EQ(w->lstQ->ListCount(), 0);
        shown.clear();
    }
    EXPECT_TRUE(tool.Calls().isEmpty());
    // c.mp3 still holds "data", so nothing wrote through either link.
    QFile kept(dir.filePath("src/c.mp3"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "data");
}

// The card's driver gives each spelling of a name an inode number of its own.
TEST_F(RunChecks, NamesThatACardTakesAsOneAreOneFile) {
    CaseFoldingCard card;
    if (!card.Skipped().isEmpty()) GTEST_SKIP() << card.Skipped().toStdString();
    // The inputs sit in the ordinary temporary folder, where Song.wav and song.wav are two files.
    // Mode 2 would write Song.3gp and song.3gp on the card, which takes them as one name.
    const QString upper = File("Song.wav"), lower = File("song.wav");
    List({upper, lower});
    w->popMode->SetListIndex(2);
    w->txtOut->SetText("/Volumes/Root" + card.Path() + "/");
    Convert();
    EXPECT_EQ(shown, QStringList("Two input files would be converted into the same output file. "
                                 "Please convert them separately." +
                                 CR + "-> " + upper + CR + "-> " + lower));
    shown.clear();

    // Clip.mp3 is written on the card itself. The output clip plus .mp3 from mode 3 names the same
    // file there in another case, so the press is refused as writing over its own input.
    QFile clip(card.Path() + "/Clip.mp3");
    ASSERT_TRUE(clip.open(QIODevice::WriteOnly));
    clip.write("clip");
    clip.close();
    w->lstIn->DeleteAllRows();
    List({"/Volumes/Root" + card.Path() + "/Clip.mp3"});
    w->popMode->SetListIndex(3);
    w->txtOut->SetText("/Volumes/Root" + card.Path() + "/clip");
    Convert();
    EXPECT_EQ(shown, QStringList("The output file is the input file itself. Please select "
                                 "another output destination." +
                                 CR + "-> " + w->lstIn->Cell(0, 0)));
    EXPECT_EQ(w->lstQ->ListCount(), 0);
    EXPECT_TRUE(tool.Calls().isEmpty());
}

TEST_F(RunChecks, AnOrdinaryFolderKeepsNamesOfOtherCaseApart) {
    ASSERT_TRUE(QDir(dir.path()).mkpath("out"));
    // In the temporary folder Song.mp3 and song.mp3 are expected to be two outputs, so both jobs
    // run without a question.
    List({File("Song.wav"), File("song.wav")});
    w->popMode->SetListIndex(3);
    w->txtOut->SetText("/Volumes/Root" + dir.filePath("out") + "/");
    Convert();
    EXPECT_TRUE(shown.isEmpty()) << shown.join("|").toStdString();
    FinishRun(2);
    EXPECT_EQ(w->FilesNotOK, 0);
}

// Where the file system takes a later job's output name as an earlier job's in a way
// that cannot be seen beforehand, the earlier job's file appears under that name
// during the run: the later job fails and the file is kept.
TEST_F(RunChecks, AJobWhoseOutputChangedDuringTheRunFailsAndKeepsIt) {
    ASSERT_TRUE(QDir(dir.path()).mkpath("out"));
    const QString later = dir.filePath("out/b.mp3");
    // When its arguments hold a.wav, this tool also writes "earlier" into out/b.mp3. appDir points
    // the window at its folder, so every job in the test goes to it.
    FakeTool writer("muxing overhead: 0.1%\n", 0,
                    QString("case \"$*\" in *a.wav*) printf earlier > '%1';; esac").arg(later));
    w->appDir = "/Volumes/Root" + writer.Folder() + "/";
    const QString a = File("a.wav"), b = File("b.wav"), c = File("c.wav");
    // In the first round out/b.mp3 is absent at the press. In the second it exists, and the
    // overwrite question, answered Yes, is shown once. In both rounds the file appears only while
    // job a runs.
    for (bool existed : {false, true}) {
        SCOPED_TRACE(existed ? "agreed to be replaced" : "not there at the press");
        QFile::remove(later);
        if (existed) File("out/b.mp3");
        w->lstIn->DeleteAllRows();
        List({a, b, c});
        w->popMode->SetListIndex(3);
        w->txtOut->SetText("/Volumes/Root" + dir.filePath("out") + "/");
        Convert();
        ASSERT_EQ(shown.size(), existed ? 1 : 0);
        // Taken right after the press, the second row is job b's command line, which the failure
        // log has to quote.
        const QString second = w->lstQ->Cell(1, 0);
        ASSERT_TRUE(WaitUntil([&] {
            // The writer's calls are a running total: jobs a and c run in each round, giving 2
            // after the first round and 4 after the second, while job b never reaches the tool.
            return writer.Calls().size() == (existed ? 4 : 2) && w->btnOK->Enabled() &&
                   w->tProgress->Mode() == 0 && w->fProg->Left() == 0;
        }));
        EXPECT_EQ(w->lblFail->Text(), "Files failed: 1");
        EXPECT_TRUE(w->txtFail->Text().startsWith(
            CR + ">> Command executed:" + CR + second + CR + CR + ">> Result: " + CR +
            "Not converted: the output file /Volumes/Root" + later + " was written after"))
            << w->txtFail->Text().toStdString();
        QFile kept(later);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), "earlier");
        QTest::mouseClick(w->btnOK, Qt::LeftButton);
        ASSERT_TRUE(WaitUntil([&] { return w->btnConvert->Enabled(); }));
        shown.clear();
    }
    const QList<QStringList> calls = writer.Calls();
    ASSERT_EQ(calls.size(), 4) << "the second job of each run is not run";
    // The second call of the whole test is job c of the first round, which writes out/c.mp3.
    EXPECT_EQ(calls[1].last(), "/Volumes/Root" + dir.filePath("out/c.mp3"));
}
