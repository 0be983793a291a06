/*
 * Runs the main window end to end with the bundled ffmpeg on generated tones and clips, then reads
 * the results back with ffprobe through the fixtures. Each test builds its files in a temporary
 * folder and adds them under the /Volumes/Root prefix. It then sets the output field and a
 * conversion and calls ConvertAndWait, which fails at once if any message box was shown. The
 * fixture answers every message box with Yes and keeps its text in shown. ColonNames adds inputs
 * whose names hold colons, next to a decoy x/y.wav that TearDown checks was left alone.
 */
#include "fixtures/Media.h"
#include "framework/Application.h"
#include "framework/MsgBox.h"
#include "framework/OpenDocument.h"
#include "support/TextFit.h"
#include "support/Vexaro.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The failure log separates its lines with carriage returns, so the expected strings are built
// with CR.
const QString CR = QString(QChar(13));

// The codec name ffprobe reads from a file's first stream of a kind ("a" or "v").
QString Codec(const QString& path, const char* kind = "a") {
    // Returns ffprobe's answer as text; callers compare it to codec names such as mp3 or flv1.
    return fixtures::probe(path, "stream=codec_name", kind);
}

// The title that ffprobe reads from a file's tags.
QString Title(const QString& path) {
    return fixtures::probe(path, "format_tags=title");
}

// The length in whole seconds that ffprobe reads, -1 when it reads none.
int Seconds(const QString& path) {
    bool ok = false;
    // qRound turns a duration read as 2.04 into 2. Text that is no number gives -1, so a missing
    // file fails the comparison instead of reading as 0.
    const double seconds = fixtures::probe(path, "format=duration").toDouble(&ok);
    return ok ? qRound(seconds) : -1;
}

// Runs the real window with the real bundled tool on files in a folder of their own.
class ConversionRun : public ::testing::Test {
  protected:
    void SetUp() override {
        // Answering Yes keeps a dialog from blocking the run, and the recorded text lets
        // ConvertAndWait fail with the message itself.
        fw::SetMsgBoxResponder([this](const QString& text, int, const QString&) {
            shown << text;
            return fw::MsgBoxYes;
        });
        // Several tests name out as their output folder, so it has to exist before the click.
        QDir(dir.path()).mkpath("out");
    }
    QString Volumes(const QString& native) const { return "/Volumes/Root" + native; }
    // Presses "Convert!", watches the run bar and waits for the end of the run.
    void ConvertAndWait() {
        // A message on the click means the run was refused or warned, and failing here spares the
        // full wait.
        QTest::mouseClick(w->btnConvert, Qt::LeftButton);
        ASSERT_TRUE(shown.isEmpty()) << shown.join("|").toStdString();
        ASSERT_TRUE(WaitUntil(
            [&] {
                // This is sampled on every poll, so a run bar shown at any moment counts. A
                // one-file run leaves it false.
                if (w->fProg->Visible() && w->bar2->Visible()) runBarSeen = true;
                return w->lblStatus->Text() == "Conversion Done!";
            },
            60000));
    }

    QTemporaryDir dir;
    std::shared_ptr<ui::Window1> w;
    QStringList shown;
    bool runBarSeen = false;
};

} // namespace

TEST_F(ConversionRun, ThreeFilesInOneRunWithTheSecondNotMedia) {
    w = StartVexaro();
    const QString a = fixtures::makeTone(dir.path(), "a.wav", 2);
    QFile notMedia(dir.filePath("b.wav"));
    notMedia.open(QIODevice::WriteOnly);
    notMedia.write("this is no sound\n");
    notMedia.close();
    const QString c = fixtures::makeTone(dir.path(), "c c.wav", 2);
    // The middle file is text with a .wav name, so only its job fails while the two tones either
    // side convert.
    for (const QString& file : {a, dir.filePath("b.wav"), c})
        w->lstIn->AddRow(Volumes(file));
    w->txtOut->SetText(Volumes(dir.filePath("out")) + "/");
    w->popMode->SetListIndex(3);

    ConvertAndWait();
    EXPECT_TRUE(runBarSeen);
    // bar2 counts jobs, the failed one included: 3 of 3.
    EXPECT_EQ(w->bar2->Maximum(), 3);
    EXPECT_EQ(w->bar2->Value(), 3);
    EXPECT_EQ(Codec(dir.filePath("out/a.mp3")), "mp3");
    EXPECT_EQ(Codec(dir.filePath("out/c c.mp3")), "mp3");
    EXPECT_EQ(w->FilesNotOK, 1);
    EXPECT_TRUE(w->lblFail->Visible());
    EXPECT_EQ(w->lblFail->Text(), "Files failed: 1");
    EXPECT_EQ(TextsThatDoNotFit(*w), QStringList()) << "the run's end reads whole";
    EXPECT_TRUE(w->btnOK->Enabled());
    EXPECT_TRUE(w->btnMore2->Enabled());
    EXPECT_FALSE(w->bar1->Visible());
    EXPECT_FALSE(w->lblFileName->Visible());

    const QString log = w->txtFail->Text();
    // The log opens with CR, the header and CR, and holds only the failed job, once. Its command
    // comes before the double-CR Result header, and the entry ends with 28 dashes and two CRs. The
    // successful jobs' muxing overhead lines are absent.
    const QString head = CR + ">> Command executed:" + CR;
    ASSERT_TRUE(log.startsWith(head)) << log.toStdString();
    EXPECT_EQ(log.count(">> Command executed:"), 1);
    const int resultAt = log.indexOf(CR + CR + ">> Result: " + CR);
    ASSERT_GT(resultAt, 0);
    EXPECT_TRUE(log.mid(head.size(), resultAt - head.size()).contains("b.wav"));
    EXPECT_FALSE(log.contains("muxing overhead"));
    EXPECT_TRUE(log.endsWith(QString(28, '-') + CR + CR));

    EXPECT_FALSE(w->txtFail->Visible());
    QTest::mouseClick(w->btnMore2, Qt::LeftButton);
    EXPECT_TRUE(w->txtFail->Visible());
    QTest::mouseClick(w->btnMore2, Qt::LeftButton);
    EXPECT_FALSE(w->txtFail->Visible());

    // The timer must stop first. ProgressPanel shows that an OK pressed while the panel is still
    // sliding in only nudges it.
    ASSERT_TRUE(WaitUntil([&] { return w->tProgress->Mode() == 0; }));
    QTest::mouseClick(w->btnOK, Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([&] { return !w->fProg->Visible(); }));
    EXPECT_TRUE(w->btnConvert->Enabled());
    EXPECT_TRUE(w->txtOut->Visible());
}

TEST_F(ConversionRun, ThreeClipsToFlashVideo) {
    w = StartVexaro();
    for (const char* name : {"one.mp4", "two.avi", "three.mkv"})
        w->lstIn->AddRow(Volumes(fixtures::makeClip(dir.path(), name, 2)));
    w->txtOut->SetText(Volumes(dir.filePath("out")) + "/");
    // Index 10 is the FLV preset: flv video, which ffprobe names flv1, with libmp3lame audio.
    w->popMode->SetListIndex(10);
    ConvertAndWait();
    EXPECT_EQ(w->FilesNotOK, 0) << w->txtFail->Text().toStdString();
    EXPECT_FALSE(w->lblFail->Visible());
    for (const char* name : {"one", "two", "three"}) {
        const QString out = dir.filePath(QString("out/%1.flv").arg(name));
        EXPECT_EQ(Codec(out, "v"), "flv1") << name;
        EXPECT_EQ(Codec(out), "mp3") << name;
    }
}

TEST_F(ConversionRun, OneFileRunHidesTheRunBarAndShowsNoFailure) {
    w = StartVexaro();
    const QString clip = fixtures::makeClip(dir.path(), "clip.avi", 2);
    w->lstIn->AddRow(Volumes(clip));
    // Without a trailing slash the field names the file itself, and .3gp is appended to clip.
    w->txtOut->SetText(Volumes(dir.filePath("out/clip")));
    w->popMode->SetListIndex(2);
    ConvertAndWait();
    EXPECT_FALSE(runBarSeen);
    EXPECT_FALSE(w->lblFail->Visible());
    EXPECT_FALSE(w->btnMore2->Enabled());
    EXPECT_EQ(w->FilesNotOK, 0);
    // Index 2 is 3GP, whose libfaac audio ffprobe reads as aac.
    EXPECT_EQ(Codec(dir.filePath("out/clip.3gp")), "aac");
}

TEST_F(ConversionRun, AMissingToolFailsEveryJobAndTheRunStillEnds) {
    // An executable path in an empty program/bin leaves the window without a tool beside it. Both
    // jobs fail, yet the run still has to reach Conversion Done!.
    QDir(dir.path()).mkpath("program/bin");
    fw::SetExecutablePathForTesting(dir.filePath("program/bin/vexaro"));
    w = StartVexaro();
    const QString a = fixtures::makeTone(dir.path(), "a.wav", 1);
    const QString b = fixtures::makeTone(dir.path(), "b.wav", 1);
    w->lstIn->AddRow(Volumes(a));
    w->lstIn->AddRow(Volumes(b));
    w->txtOut->SetText(Volumes(dir.filePath("out")) + "/");
    w->popMode->SetListIndex(3);
    ConvertAndWait();
    EXPECT_EQ(w->lblFail->Text(), "Files failed: 2");
    EXPECT_EQ(w->txtFail->Text().count(">> Result: "), 2);
    EXPECT_TRUE(w->txtFail->Text().contains("not found")) << w->txtFail->Text().toStdString();
}

TEST_F(ConversionRun, AnErrorQuotingTheSummaryWordsIsAFailure) {
    w = StartVexaro();
    // The folder name holds the words a successful ffmpeg run prints, so the error message quoting
    // the path contains them too. The job must still count as failed and write no file.
    const QString folder = dir.filePath("muxing overhead, global headers");
    QDir().mkpath(folder);
    QFile notMedia(folder + "/b.wav");
    notMedia.open(QIODevice::WriteOnly);
    notMedia.write("this is no sound\n");
    notMedia.close();
    w->lstIn->AddRow(Volumes(notMedia.fileName()));
    w->txtOut->SetText(Volumes(dir.filePath("out/b")));
    w->popMode->SetListIndex(3);
    ConvertAndWait();
    EXPECT_EQ(w->FilesNotOK, 1);
    // section(..., 1) keeps everything after the first Result header, that is, ffmpeg's own
    // output.
    const QString result = w->txtFail->Text().section(">> Result: ", 1);
    EXPECT_TRUE(result.contains("muxing overhead, global headers/b.wav: Invalid data"))
        << result.toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath("out/b.mp3")));
}

TEST_F(ConversionRun, NamesTheCommandInterpreterCouldTripOver) {
    w = StartVexaro();
    // The folder holds an apostrophe, double quotes, $HOME, backticks, a backslash and non-ASCII
    // letters, each of which a shell would act on if left unquoted.
    const QString folder = dir.filePath("it's \"q\" $HOME `id` \\ ünï");
    QDir().mkpath(folder + "/out");
    const QStringList names = {"a $x `y` \"z\".wav", "naïve 'song' ü.wav"};
    for (const QString& name : names)
        w->lstIn->AddRow(Volumes(fixtures::makeTone(folder, name, 1)));
    w->txtOut->SetText(Volumes(folder + "/out/"));
    w->popMode->SetListIndex(3);
    ConvertAndWait();
    EXPECT_EQ(w->FilesNotOK, 0) << w->txtFail->Text().toStdString();
    EXPECT_EQ(Codec(folder + "/out/a $x `y` \"z\".mp3"), "mp3");
    EXPECT_EQ(Codec(folder + "/out/naïve 'song' ü.mp3"), "mp3");
}

// ":" is an ordinary character in a name here; a decoy x/y.wav shows a mix-up.
class ColonNames : public ConversionRun {
  protected:
    // The decoy lasts three seconds against the input's one. If a colon were read as a path
    // separator, the converted file would come from x/y.wav and Seconds would show it.
    void SetUp() override {
        ConversionRun::SetUp();
        w = StartVexaro();
        input = fixtures::makeTone(dir.path(), "x:y.wav", 1);
        QDir(dir.path()).mkpath("x");
        decoy = fixtures::makeTone(dir.filePath("x"), "y.wav", 3);
        QDir(dir.path()).mkpath("out:put");
        ASSERT_FALSE(input.isEmpty());
        ASSERT_FALSE(decoy.isEmpty());
    }
    // The decoy must still be there at three seconds after each test.
    void TearDown() override { EXPECT_EQ(Seconds(decoy), 3) << "the decoy is untouched"; }
    // The output field as the save or folder dialog fills it.
    void ChooseOutput(const QString& native) {
        // This goes through FolderItem and PosixPath as the dialogs do, so the field holds the
        // /Volumes/Root form with its colons.
        w->txtOut->SetText(w->PosixPath(fw::FolderItem::FromNativePath(native)->AbsolutePath()));
    }
    QString input, decoy;
};

TEST_F(ColonNames, OneFileIsListedConvertedAndWrittenAsItself) {
    // Opening the file as a document adds it to the list and lets detection pick the conversion.
    fw::OpenDocument(input);
    ASSERT_EQ(w->lstIn->ListCount(), 1);
    const QModelIndex cell = w->lstIn->model()->index(0, 0);
    // Reads the cell through the list's delegate, which gives the text the user actually sees.
    EXPECT_EQ(qobject_cast<QStyledItemDelegate*>(w->lstIn->itemDelegate())
                  ->displayText(cell.data(), QLocale()),
              Volumes(input))
        << "the list shows the name with its colon";
    EXPECT_EQ(w->popMode->ListIndex(), 1) << "detected from the name";

    // The user picks a folder with a colon and types a name with one.
    ChooseOutput(dir.filePath("out:put/a"));
    auto* field = qobject_cast<QLineEdit*>(w->txtOut->Editor());
    // Typing at the end appends to the chosen path, giving out:put/a:b.
    QTest::keyClick(field, Qt::Key_End);
    QTest::keyClicks(field, ":b");
    EXPECT_EQ(field->text(), Volumes(dir.filePath("out:put/a:b"))) << "shown with its colons";
    ConvertAndWait();
    EXPECT_EQ(w->FilesNotOK, 0) << w->txtFail->Text().toStdString();
    // AMR-NB reads as amr_nb. One second proves the input was converted and not the decoy.
    EXPECT_EQ(Codec(dir.filePath("out:put/a:b.amr")), "amr_nb");
    EXPECT_EQ(Seconds(dir.filePath("out:put/a:b.amr")), 1) << "the input, not the decoy";
}

TEST_F(ColonNames, SeveralFilesGoIntoAFolderNamedWithAColon) {
    // The time in the name brings two more colons.
    const QString recording =
        fixtures::makeTone(dir.path(), "Recording 2024-01-01 12:30:45.wav", 2);
    fw::OpenDocument(input);
    fw::OpenDocument(recording);
    ChooseOutput(dir.filePath("out:put"));
    w->popMode->SetListIndex(3);
    ConvertAndWait();
    EXPECT_EQ(w->FilesNotOK, 0) << w->txtFail->Text().toStdString();
    EXPECT_EQ(Seconds(dir.filePath("out:put/x:y.mp3")), 1);
    EXPECT_EQ(Title(dir.filePath("out:put/x:y.mp3")), fixtures::mediaTitle) << "tags carried";
    EXPECT_EQ(Seconds(dir.filePath("out:put/Recording 2024-01-01 12:30:45.mp3")), 2);
}
