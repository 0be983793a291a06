/*
 * Checks the About dialog opened from the main window's btnAbout: its frame, fixed size, folded
 * layout, centring over the main window, folding and unfolding through btnMore, and its link
 * labels. PressAbout clicks the button and fetches the dialog through frmAbout, which gives the
 * open instance while there is one. The dialog opens folded at 280 high, with lines placed below
 * that height until More grows it to 425, and every new opening starts folded again.
 */
#include "framework/ShowURL.h"
#include "mainwindow/frmAbout.h"
#include "support/TextFit.h"
#include "support/Vexaro.h"

#include <gtest/gtest.h>

namespace {

// Reads the bounds through the framework's own accessors so they can be compared with the expected
// table.
QRect Bounds(fw::RectControl* c) {
    return QRect(c->Left(), c->Top(), c->Width(), c->Height());
}

std::shared_ptr<ui::frmAbout> PressAbout(ui::Window1& w) {
    QTest::mouseClick(w.btnAbout, Qt::LeftButton);
    return frmAbout();
}

} // namespace

TEST(AboutWindow, AboutShowsItFoldedWithoutWaiting) {
    auto w = StartVexaro();
    auto about = PressAbout(*w); // returns: the window does not hold up the button
    EXPECT_TRUE(about->Content()->isVisible());
    EXPECT_EQ(about->Title(), "About Vexaro");
    EXPECT_EQ(about->Frame(), fw::Window::MovableModalDialog);
    EXPECT_FALSE(about->Resizeable());
    EXPECT_EQ(about->Content()->size(), QSize(369, 280));
    EXPECT_EQ(about->Content()->minimumSize(), about->Content()->maximumSize()) << "fixed size";

    // The last six labels sit at tops 300 to 358, below the folded height of 280, so they come
    // into view only once More unfolds the dialog.
    const std::pair<fw::RectControl*, QRect> folded[] = {
        {about->PushButton1, {289, 244, 80, 30}}, {about->btnMore, {1, 244, 80, 30}},
        {about->Canvas1, {0, 4, 369, 231}},       {about->StaticText1, {255, 21, 100, 20}},
        {about->StaticText10, {20, 300, 72, 20}}, {about->StaticText11, {83, 300, 237, 20}},
        {about->StaticText6, {20, 329, 61, 20}},  {about->StaticText7, {85, 329, 232, 20}},
        {about->StaticText8, {20, 358, 61, 20}},  {about->StaticText9, {85, 358, 232, 20}},
    };
    for (const auto& [control, bounds] : folded)
        EXPECT_EQ(Bounds(control), bounds) << control->Name().toStdString();
    // StaticText1 is placed inside Canvas1 rather than straight in the dialog.
    EXPECT_EQ(about->StaticText1->Container(), about->Canvas1);
    EXPECT_EQ(about->StaticText1->Text(), "beta");
    ASSERT_TRUE(about->Canvas1->Backdrop());
    EXPECT_EQ(about->PushButton1->Caption(), "Close");
    EXPECT_EQ(about->btnMore->Caption(), "More");
    EXPECT_EQ(about->StaticText10->Text(), "ffmpeg:");
    EXPECT_EQ(about->StaticText6->Text(), "Web:");
    EXPECT_EQ(about->StaticText8->Text(), "Email:");
    EXPECT_TRUE(about->StaticText6->Bold());
    EXPECT_FALSE(about->StaticText7->Bold());
    EXPECT_EQ(TextsThatDoNotFit(*about), QStringList());
}

TEST(AboutWindow, ItIsCentredOverTheMainWindow) {
    auto w = StartVexaro();
    w->Content()->move(40, 300);
    const QRect main = w->Content()->geometry();
    auto about = PressAbout(*w);
    // A Manhattan distance of at most 2 between the two centres is accepted.
    const QPoint off = about->Content()->geometry().center() - main.center();
    EXPECT_LE(off.manhattanLength(), 2) << off.x() << "," << off.y();
}

TEST(AboutWindow, MoreUnfoldsAndFoldsAndTheLinesOpenTheirAddresses) {
    auto w = StartVexaro();
    auto about = PressAbout(*w);
    // Each click toggles the height: 280 to 425, back to 280, then 425 again; both buttons stay 36
    // above the bottom, for example 425 - 36 = 389.
    for (int height : {425, 280, 425}) {
        QTest::mouseClick(about->btnMore, Qt::LeftButton);
        EXPECT_EQ(about->Height(), height);
        EXPECT_EQ(about->Content()->height(), height);
        EXPECT_EQ(about->PushButton1->Top(), height - 36) << "buttons keep to the bottom";
        EXPECT_EQ(about->btnMore->Top(), height - 36);
    }
    // Unfolding does not move the detail lines; they stay at 300.
    EXPECT_EQ(about->StaticText11->Top(), 300);

    QStringList opened;
    fw::SetShowURLResponder([&](const QString& url) { opened << url; });
    const std::pair<fw::StaticText*, QString> links[] = {
        {about->StaticText11, "https://ffmpeg.org/"},
        {about->StaticText7, "http://www.vexaro.example"},
        {about->StaticText9, "mailto:support@vexaro.example"},
    };
    for (const auto& [label, address] : links) {
        opened.clear();
        // Clicking at (3, 3) lands on each link label, which must open exactly its own address
        // through ShowURL.
        QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
        EXPECT_EQ(opened, QStringList{address}) << label->Name().toStdString();
    }
    fw::SetShowURLResponder(nullptr);
}

TEST(AboutWindow, EveryOpeningIsANewWindowFoldedAgain) {
    auto w = StartVexaro();
    auto first = PressAbout(*w);
    EXPECT_EQ(PressAbout(*w), first) << "one instance while it is open";
    QTest::mouseClick(first->btnMore, Qt::LeftButton);
    QTest::mouseClick(first->PushButton1, Qt::LeftButton);
    EXPECT_TRUE(first->IsClosed());
    EXPECT_FALSE(first->Content()->isVisible());

    auto second = PressAbout(*w);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->Height(), 280);
    QTest::mouseClick(second->btnMore, Qt::LeftButton);
    second->Content()->close(); // the close box
    EXPECT_TRUE(second->IsClosed());
    // The third opening is folded even though the second was closed while unfolded.
    EXPECT_EQ(PressAbout(*w)->Height(), 280);
    EXPECT_FALSE(w->IsClosed()) << "the main window stays";
}
