#include "support/Vexaro.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// Delivers a drag enter and, when accepted, a drop of the files to the window.
bool Drop(ui::Window1& w, const QStringList& files) {
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& file : files)
        urls << QUrl::fromLocalFile(file);
    data.setUrls(urls);
    QDragEnterEvent enter(QPoint(300, 60), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w.Content(), &enter);
    if (!enter.isAccepted()) return false;
    QDropEvent drop(QPointF(300, 60), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w.Content(), &drop);
    return drop.isAccepted();
}

} // namespace

TEST(Drop, SupportedTypesAreTakenWhateverTheCaseOfTheirExtension) {
    auto w = StartVexaro();
    EXPECT_TRUE(w->Content()->acceptDrops());
    EXPECT_TRUE(Drop(*w, {"/tmp/movie.mkv"}));
    EXPECT_TRUE(Drop(*w, {"/tmp/movie.rmvb"}));
    EXPECT_TRUE(Drop(*w, {"/tmp/SONG.MP3"}));
    EXPECT_FALSE(Drop(*w, {"/tmp/notes.txt"})) << "though All Files would cover it";
    EXPECT_FALSE(Drop(*w, {"/tmp/noextension"}));
}
