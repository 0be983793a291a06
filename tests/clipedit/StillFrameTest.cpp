/*
 * Tests StillFrameCommand and getScr, which grabs one frame of a clip at a given second into a PNG
 * in the program's temporary folder and returns it as a picture, or nullptr. The fixture sets
 * XDG_RUNTIME_DIR and TMPDIR to its own QTemporaryDir before StartVexaro, so the file that Frame
 * names belongs to this test alone. The cases cover the command text with shell escaping, real
 * grabs through the bundled tool, and how the tool's output and the file on disk together decide
 * the result.
 */
#include "clipedit/StillFrame.h"
#include "fixtures/Media.h"
#include "framework/FolderItem.h"
#include "support/FakeTool.h"
#include "support/Vexaro.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString Volumes(const QString& native) {
    return "/Volumes/Root" + native;
}

// The program with a temporary folder of the test's own.
class StillFrame : public ::testing::Test {
  protected:
    void SetUp() override {
        // The still frame's folder is the test's own, also beside parallel tests.
        qputenv("XDG_RUNTIME_DIR", dir.path().toUtf8());
        // Both variables are set before StartVexaro so the program starts with them already in
        // place.
        qputenv("TMPDIR", dir.path().toUtf8());
        w = StartVexaro();
    }
    QString Frame() const { return StillFrameFile()->NativePath(); }
    // Puts a valid 8×6 PNG where the grab writes, so a case has a picture on disk without a real
    // tool having made it.
    void PutPicture() const { QImage(8, 6, QImage::Format_RGB32).save(Frame(), "PNG"); }

    QTemporaryDir dir;
    std::shared_ptr<ui::Window1> w;
};

} // namespace

TEST_F(StillFrame, CommandText) {
    const QString temporary =
        w->PosixPath(fw::SpecialFolder(fw::SpecialFolderKind::Temporary)->AbsolutePath());
    // The temporary folder's path ends in "/", so "scr.png" is appended to it directly in the
    // expected tail.
    ASSERT_TRUE(temporary.endsWith("/"));
    const QString tool = "\"" + w->appDir + "ffmpeg\" -y -i  ";
    // After the quoted clip path and "-ss" with the second come fixed options that write one PNG
    // frame without audio to scr.png in the temporary folder.
    const QString tail = " -vcodec png -f rawvideo -vframes 1 -an \"" + temporary + "scr.png\"";
    const struct {
        const char* path;
        int32_t seconds;
        const char* middle;
    } cases[] = {
        {"/Volumes/Root/m/a.mp4", 0, "\"/Volumes/Root/m/a.mp4\" -ss 0"},
        {"/Volumes/Root/m/a b.mp4", 4, "\"/Volumes/Root/m/a b.mp4\" -ss 4"},
        {"/Volumes/Root/m/\"q\" $x `y` z\\.mp4", 125,
         "\"/Volumes/Root/m/\\\"q\\\" \\$x \\`y\\` z\\\\.mp4\" -ss 125"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StillFrameCommand(c.path, c.seconds), tool + c.middle + tail) << c.path;
}

// The six-second 640×480 clip gives pictures at seconds 0 and 4 at the clip's size. Second 6, the
// clip's end, and second 60 both give nullptr. Each grab overwrites scr.png, so afterwards the
// file matches the grab at 4; the picture is converted to the file's format before comparing.
TEST_F(StillFrame, RealGrabsAtZeroFourAndPastTheEnd) {
    const QString clip =
        fixtures::makeClipOfSize(dir.path(), "a \"b\" $HOME `id`.mp4", 6, "640x480");
    ASSERT_FALSE(clip.isEmpty());
    const auto first = getScr(Volumes(clip), 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Width(), 640);
    EXPECT_EQ(first->Height(), 480);
    const auto fourth = getScr(Volumes(clip), 4);
    ASSERT_NE(fourth, nullptr);
    EXPECT_NE(fourth->Image(), first->Image()) << "the clip's counter moved on";
    EXPECT_EQ(QImage(Frame()), fourth->Image().convertToFormat(QImage(Frame()).format()))
        << "the file holds the last grab only";
    EXPECT_EQ(getScr(Volumes(clip), 6), nullptr);
    EXPECT_EQ(getScr(Volumes(clip), 60), nullptr);
}

// The marker alone decides; the file is opened only after it.
TEST_F(StillFrame, TheMarkerAndThePictureFile) {
    const struct {
        const char* output;
        const char* file; // "png", "text" or none
        bool picture;
    } cases[] = {
        {"video:34kB muxing overhead: 0.000000%\n", "png", true},
        {"frame=    1 size=34kB\n", "png", false},
        {"Output file is empty, nothing was encoded\n", "png", false},
        {"muxing overhead: 0.0%\n", nullptr, false},
        {"muxing overhead: 0.0%\n", "text", false},
    };
    for (const auto& c : cases) {
        FakeTool tool{c.output};
        w->appDir = Volumes(tool.Folder()) + "/";
        // Removes the last case's frame, so each case starts with only the file it sets up itself.
        QFile::remove(Frame());
        if (c.file && QString(c.file) == "png") PutPicture();
        if (c.file && QString(c.file) == "text") {
            // The QFile closes when this block ends, so the text is on disk before getScr runs.
            QFile text(Frame());
            text.open(QIODevice::WriteOnly);
            text.write("not a picture\n");
        }
        EXPECT_EQ(getScr("/Volumes/Root/m/a.mp4", 4) != nullptr, c.picture) << c.output;
    }
}
