/*
 * Checks that a file opened with the program while the download's overwrite question is showing is
 * not listed during the question but is added to lstIn afterwards. The target file already exists
 * so that the question appears. The responder opens the file inside the message box call, records
 * the row count there and answers No. The listed path is the native path prefixed with
 * "/Volumes/Root".
 */
#include "download/frmYouTube.h"
#include "framework/FolderItem.h"
#include "framework/MsgBox.h"
#include "framework/OpenDocument.h"
#include "support/Vexaro.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A file opened with the program while the overwrite question of "Download" is
// on screen is listed once the press has been dealt with.
TEST(DownloadQuestion, AFileOpenedWhileItIsOnScreenIsListedAfterThePress) {
    QTemporaryDir dir;
    const QString existing = dir.filePath("old.flv"), opened = dir.filePath("song.mp3");
    for (const QString& path : {existing, opened})
        QFile(path).open(QIODevice::WriteOnly);
    auto w = StartVexaro();
    auto y = frmYouTube();
    const int rows = w->lstIn->ListCount();
    int rowsWhileAsked = -1;
    fw::SetMsgBoxResponder([&](const QString&, int, const QString&) {
        fw::OpenDocument(opened);
        rowsWhileAsked = w->lstIn->ListCount();
        return int(fw::MsgBoxNo);
    });
    y->txtIn->SetText("http://www.youtube.com/watch?v=abc");
    y->txtOut->SetText(fw::FolderItem::FromNativePath(existing)->AbsolutePath());
    QTest::mouseClick(y->btnDown, Qt::LeftButton);
    // Clears the responder so no later message box runs this lambda, whose captured locals end
    // with the test.
    fw::SetMsgBoxResponder(nullptr);

    EXPECT_EQ(rowsWhileAsked, rows);
    // The row is added after the click returns, so the test waits for it instead of checking at
    // once.
    ASSERT_TRUE(WaitUntil([&] { return w->lstIn->ListCount() == rows + 1; }));
    EXPECT_EQ(w->lstIn->List(rows), "/Volumes/Root" + opened);
    y->Close();
    w->Close();
}
