/*
 * Checks the fifteen picture getters listed in kPictures, which ties each getter to its file name
 * and the Transparent() value it must report. One test reads the build's own Resources folder and
 * requires each file to decode as PNG. The fixture tests point the program at a temporary folder
 * and register a fresh application before any getter runs, then write small pictures there. They
 * check that each getter loads its file with the right transparency, answers later calls from its
 * cache, and tries again after a failed load.
 */
#include "shell/ProjectPictures.h"
#include "framework/Application.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Getter = fw::PicturePtr (*)();

struct ProjectPicture {
    Getter getter;
    const char* fileName;
    // 1 or 0, compared directly with Transparent().
    int transparent;
};

const ProjectPicture kPictures[] = {
    {picMov, "mov 1.png", 1}, {picMp4, "mp4.png", 1},         {pic3gp, "3gp 1.png", 0},
    {picFlv, "flv 1.png", 1}, {picMpeg, "mpeg 1.png", 1},     {picWav, "wav.png", 1},
    {picAvi, "avi 1.png", 1}, {picWmv, "wmv 1.png", 1},       {picMp3, "mp3.png", 1},
    {picOgg, "ogg.png", 1},   {picWma, "wma.png", 1},         {picAmr, "amr.png", 1},
    {picAuto, "auto.png", 0}, {vxrsmall, "vxr-small.png", 0}, {VXRabout, "VXRabout.png", 0},
};

// A program folder of our own: <dir>/bin/vexaro beside <dir>/Resources.
class PictureFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        QDir(dir.path()).mkpath("bin");
        fw::SetExecutablePathForTesting(dir.filePath("bin/vexaro"));
        // The getters run after an application is registered, so each test gets a new one.
        fw::RegisterApplication(std::make_shared<fw::Application>());
    }
    void Put(const QString& name) {
        QDir(dir.path()).mkpath("Resources");
        // A 4×3 white picture; the last test checks Width() is 4 to know this file was the one
        // loaded.
        QImage image(4, 3, QImage::Format_RGB32);
        image.fill(Qt::white);
        ASSERT_TRUE(image.save(dir.filePath("Resources/" + name), "PNG"));
    }
    QTemporaryDir dir;
};

} // namespace

TEST(ProjectPictures, AllFifteenAreInTheBuildsResourcesAndDecodeAsPng) {
    const QString resources = QCoreApplication::applicationDirPath() + "/../Resources/";
    for (const ProjectPicture& p : kPictures) {
        QImageReader reader(resources + p.fileName);
        EXPECT_EQ(reader.format(), "png") << p.fileName;
        EXPECT_FALSE(reader.read().isNull()) << p.fileName;
    }
}

TEST_F(PictureFolder, EachGetterLoadsItsFileOnceWithItsTransparency) {
    for (const ProjectPicture& p : kPictures)
        Put(p.fileName);
    for (const ProjectPicture& p : kPictures) {
        fw::PicturePtr first = p.getter();
        ASSERT_TRUE(first) << p.fileName;
        EXPECT_EQ(first->Transparent(), p.transparent) << p.fileName;
        // With the file deleted before the second call, only a cached picture can still answer,
        // and the same pointer shows nothing was reloaded.
        QFile::remove(dir.filePath(QString("Resources/") + p.fileName));
        EXPECT_EQ(p.getter(), first) << "the cache answers: " << p.fileName;
    }
}

TEST_F(PictureFolder, APictureAddedAfterAFailedLoadIsFound) {
    // A failed load must not be cached: each of these calls looks for the file again.
    EXPECT_FALSE(picMp3()) << "no Resources folder yet";
    QDir(dir.path()).mkpath("Resources");
    // Opening for writing creates a zero-byte file.
    QFile(dir.filePath("Resources/mp3.png")).open(QIODevice::WriteOnly);
    EXPECT_FALSE(picMp3()) << "an empty file is no picture";
    Put("mp3.png");
    ASSERT_TRUE(picMp3());
    EXPECT_EQ(picMp3()->Width(), 4);
}
