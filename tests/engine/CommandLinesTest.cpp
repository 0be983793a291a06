/*
 * Checks the ffmpeg command lines that the main window builds, comparing whole strings for the MP3
 * and 3GP presets and only the tail for the extension rule. Each test gets a fresh main window and
 * its settings window from the fixture. Choosing a popMode index fills the settings, so it has to
 * happen before the line is built. The last test runs a built line through /bin/sh against a fake
 * tool that records its arguments, which shows the quoting survives the shell.
 */
#include "engine/frmAdv.h"
#include "support/FakeTool.h"
#include "support/Vexaro.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace {

class CommandLines : public ::testing::Test {
  protected:
    std::shared_ptr<ui::Window1> w = StartVexaro();
    std::shared_ptr<ui::frmAdv> adv = frmAdv();
    // Every expected line starts with this: the app folder plus ffmpeg, wrapped in double quotes.
    QString Tool() const { return "\"" + w->appDir + "ffmpeg\""; }
};

} // namespace

TEST_F(CommandLines, TheMp3LineAtMedium) {
    w->popMode->SetListIndex(3);
    EXPECT_EQ(w->toAMR("/Volumes/HD/a.wav", "/Volumes/HD/a", "mp3", "mp3"),
              Tool() + " -y -vn -i \"/Volumes/HD/a.wav\" -y -acodec libmp3lame -ac 2 -ar 44100 -ab "
                       "192k -f mp3 -map_meta_data \"/Volumes/HD/a.mp3\":\"/Volumes/HD/a.wav\"  "
                       "\"/Volumes/HD/a.mp3\"");
}

TEST_F(CommandLines, TheVideoLine) {
    w->popMode->SetListIndex(2);
    // Extra parameters land just before the quoted output path, as the expected line shows.
    adv->txtExtra->SetText("-threads 2");
    EXPECT_EQ(w->to3GP("/Volumes/HD/m.avi", "/Volumes/HD/m", "3gp", "3gp"),
              Tool() +
                  " -y -i  \"/Volumes/HD/m.avi\" -vcodec h263 -s qcif -r 15 -b 100k -acodec "
                  "libfaac -ac 2 -ar 32000 -ab 64k  -f 3gp -map_meta_data "
                  "\"/Volumes/HD/m.3gp\":\"/Volumes/HD/m.avi\" -threads 2 \"/Volumes/HD/m.3gp\"");

    // With the switch off and the frame rate empty, -s drops out but -r stays with nothing after
    // it, hence the double space.
    adv->chkS->SetValue(false);
    adv->cmbFPS->SetText("");
    const QString line = w->to3GP("/Volumes/HD/m.avi", "/Volumes/HD/m", "3gp", "3gp");
    EXPECT_TRUE(line.contains(" -vcodec h263 -r  -b 100k")) << line.toStdString();

    adv->chkS->SetValue(true);
    // Only the check state decides whether -s qcif is written; a disabled size field still writes
    // it.
    adv->cmbS->SetEnabled(false);
    EXPECT_TRUE(w->to3GP("i", "o", "3gp", "3gp").contains(" -s qcif -r "))
        << "the check state counts";
}

TEST_F(CommandLines, TheExtensionIsAddedUnlessTheOutputEndsWithIt) {
    w->popMode->SetListIndex(1);
    const struct {
        const char* output;
        const char* final;
    } cases[] = {{"/Volumes/HD/Music/song", "/Volumes/HD/Music/song.amr"},
                 {"/Volumes/HD/Music/song.AMR", "/Volumes/HD/Music/song.AMR"},
                 {"/Volumes/HD/Music/song.mp3", "/Volumes/HD/Music/song.mp3.amr"},
                 {"amr", "amr.amr"}};
    // The extension match ignores case, so .AMR is kept. Another extension such as .mp3 gets .amr
    // after it, and a bare name equal to the extension still gets one.
    for (const auto& c : cases) {
        const QString line = w->toAMR("/Volumes/HD/in.wav", c.output, "amr", "amr");
        EXPECT_TRUE(line.endsWith(QString(" \"%1\"").arg(c.final))) << line.toStdString();
    }
}

TEST_F(CommandLines, PathsReachTheToolAsOneUnchangedArgumentEach) {
    FakeTool tool;
    tool.UseAsProgramFolder();
    // As in the other tests, native paths are given under /Volumes/Root. The trailing slash lets
    // ffmpeg be appended directly.
    w->appDir = tool.Folder().replace(0, 0, "/Volumes/Root") + "/";
    w->popMode->SetListIndex(3);
    const QString input = "/Volumes/Root/tmp/My \"best\" $HOME `id` back\\slash \u00e9t\u00e9.wav";
    const QString output = "/Volumes/Root/tmp/out $(touch x) 'q'";
    QProcess sh;
    // sh -c expands the line as a shell would, so $HOME, backticks, $(...) and quotes in the names
    // would change the arguments unless the line quotes them.
    sh.start("/bin/sh", {"-c", w->toAMR(input, output, "mp3", "mp3")});
    ASSERT_TRUE(sh.waitForFinished(10000));
    ASSERT_EQ(tool.Calls().size(), 1);
    const QStringList args = tool.Calls().first();
    // Counting the recorded arguments: -y -vn -i puts the input at 3, and -map_meta_data's value
    // output.mp3:input falls at 16.
    EXPECT_EQ(args.value(3), input);
    EXPECT_EQ(args.value(16), output + ".mp3:" + input);
    EXPECT_EQ(args.last(), output + ".mp3");
}
