/*
 * Checks the main window as designed. It covers the window's title, size and first control states,
 * the timer periods, each control's place and the order in which controls are registered. It also
 * checks how controls locked to edges move or stretch as the window is resized, and that the
 * progress panel fProg keeps the window's size with its children inside it. Bounds reads a
 * control's rectangle through the framework's getters, which give design coordinates in the
 * window.
 */
#include "support/TextFit.h"
#include "support/Vexaro.h"

#include <QHeaderView>
#include <gtest/gtest.h>

namespace {

QRect Bounds(fw::RectControl* c) {
    return QRect(c->Left(), c->Top(), c->Width(), c->Height());
}

} // namespace

TEST(Window1Design, TheWindowAsItFirstShows) {
    auto w = StartVexaro();
    EXPECT_EQ(w->Title(), "Vexaro");
    EXPECT_EQ(w->Width(), 736);
    EXPECT_EQ(w->Height(), 268);
    EXPECT_EQ(w->Content()->size(), QSize(736, 268));
    EXPECT_EQ(w->Frame(), fw::Window::DocumentWindow);

    EXPECT_EQ(w->popMode->ListCount(), 14);
    EXPECT_EQ(w->popMode->Text(), "Auto");
    EXPECT_EQ(w->popMode->List(11), "QuickTime Video");
    EXPECT_EQ(w->cmbQual->Text(), "High") << "set by the design, no handler ran";
    EXPECT_FALSE(w->cmbQual->Visible());
    EXPECT_FALSE(w->lblQual->Visible());
    EXPECT_FALSE(w->btnMore->Enabled());
    EXPECT_FALSE(w->btnUpdate->Enabled());
    EXPECT_TRUE(w->btnConvert->Enabled());
    EXPECT_EQ(w->btnConvert->Caption(), "Convert!");
    EXPECT_EQ(w->defAB, 0);
    EXPECT_EQ(w->defVB, 0);
    EXPECT_FALSE(w->done);
    EXPECT_EQ(w->lstIn->ListCount(), 0);
    EXPECT_EQ(w->txtOut->Text(), "");
    EXPECT_EQ(w->quote->Text(), "\"");
    EXPECT_FALSE(w->quote->Widget()->isVisible());
    EXPECT_FALSE(w->cnv1->Widget()->isVisible());
    EXPECT_FALSE(w->lstQ->Widget()->isVisible());
    EXPECT_FALSE(w->fProg->Widget()->isVisible());
    EXPECT_EQ(w->Timer1->Mode(), 0);
    EXPECT_EQ(w->Timer1->Period(), 20);
    EXPECT_EQ(w->tProgress->Period(), 5);
    EXPECT_EQ(w->tNextFile->Period(), 50);
}

TEST(Window1Design, ControlsStandWhereTheDesignPutsThem) {
    auto w = StartVexaro();
    const std::vector<std::pair<fw::RectControl*, QRect>> places = {
        {w->lstIn, {124, 33, 513, 97}},
        {w->btnBrowserInput, {649, 33, 67, 28}},
        {w->btnBrowseOutput, {657, 153, 50, 22}},
        {w->popMode, {228, 194, 178, 26}},
        {w->cmbQual, {498, 192, 83, 27}},
        {w->btnConvert, {606, 187, 110, 36}},
        {w->btnMore, {642, 229, 74, 27}},
        {w->Separator2, {184, 242, 446, 2}},
        {w->btnAbout, {13, 230, 54, 27}},
        {w->cnv2, {13, 28, 97, 107}},
        {w->txtOut, {124, 153, 512, 22}},
        {w->fProg, {13, 283, 723, 284}},
        {w->bar2, {50, 541, 639, 9}},
        {w->cnv21, {592, 317, 97, 107}},
        {w->btnOK, {500, 387, 80, 28}},
        {w->txtFail, {50, 442, 639, 66}},
    };
    for (const auto& [control, rect] : places)
        EXPECT_EQ(Bounds(control), rect) << control->Name().toStdString();
    // The widget's geometry is relative to the panel at 13,283, so 500,387 in the window becomes
    // 487,104.
    EXPECT_EQ(w->btnOK->Widget()->geometry(), QRect(487, 104, 80, 28)) << "offset inside the panel";
}

TEST(Window1Design, EveryControlIsRegisteredUnderItsNameInCreationOrder) {
    auto w = StartVexaro();
    QStringList names;
    for (fw::Control* c : w->Controls())
        names << c->Name();
    EXPECT_EQ(names, QStringList({"thrUpdate",
                                  "lstIn",
                                  "btnBrowserInput",
                                  "btnBrowseOutput",
                                  "popMode",
                                  "cmbQual",
                                  "btnConvert",
                                  "lblQual",
                                  "StaticText2",
                                  "StaticText3",
                                  "lblQual1",
                                  "HTTP",
                                  "Timer1",
                                  "btnMore",
                                  "Separator2",
                                  "btnHelp",
                                  "btnUpdate",
                                  "btnAbout",
                                  "btnRemoveAll",
                                  "cnv2",
                                  "btnYouTibe",
                                  "cnv1",
                                  "quote",
                                  "Thread1",
                                  "shel",
                                  "fProg",
                                  "bar2",
                                  "cnv21",
                                  "lblStatus",
                                  "lblFail",
                                  "btnOK",
                                  "btnMore2",
                                  "Separator3",
                                  "bar1",
                                  "lblFileName",
                                  "txtFail",
                                  "tProgress",
                                  "tNextFile",
                                  "lstQ",
                                  "txtOut"}));
    EXPECT_EQ(w->ControlByName<fw::StaticText>("quote"), w->quote);
}

TEST(Window1Design, TheListStretchesWithTheWindowAndSharesItsWidth76To12To12) {
    auto w = StartVexaro();
    for (QSize size : {QSize(736, 268), QSize(1200, 700), QSize(500, 200)}) {
        w->SetWidth(size.width());
        w->SetHeight(size.height());
        // dw and dh are the changes from the design size. For 1200 by 700 they are 464 and 432, so
        // lstIn grows to 977 by 529.
        const int dw = size.width() - 736, dh = size.height() - 268;
        EXPECT_EQ(Bounds(w->lstIn), QRect(124, 33, 513 + dw, 97 + dh));
        const int listWidth = w->lstIn->viewport()->width();
        // The three columns split the viewport width 76, 12 and 12 in hundredths, with integer
        // division.
        EXPECT_EQ(w->lstIn->ColumnWidth(0), listWidth * 76 / 100);
        EXPECT_EQ(w->lstIn->ColumnWidth(1), listWidth * 12 / 100);
        EXPECT_EQ(w->lstIn->ColumnWidth(2), listWidth * 12 / 100);
        for (int column = 3; column < 8; ++column)
            EXPECT_TRUE(w->lstIn->isColumnHidden(column));

        EXPECT_EQ(Bounds(w->btnBrowserInput), QRect(649 + dw, 33, 67, 28))
            << "follows the right edge";
        EXPECT_EQ(Bounds(w->btnConvert), QRect(606 + dw, 187 + dh, 110, 36)) << "bottom right";
        EXPECT_EQ(Bounds(w->popMode), QRect(228, 194 + dh, 178, 26)) << "bottom edge";
        EXPECT_EQ(Bounds(w->txtOut), QRect(124, 153 + dh, 512 + dw, 22));
        EXPECT_EQ(Bounds(w->Separator2), QRect(184, 242 + dh, 446 + dw, 2));
        EXPECT_EQ(Bounds(w->cnv2), QRect(13, 28, 97, 107)) << "locked to no edge";
        EXPECT_EQ(Bounds(w->StaticText2), QRect(125, 14, 154, 20));
    }
}

// Resizing the window resizes the panel to match but leaves its place at 13,283.
TEST(Window1Design, ThePanelKeepsTheWindowsSizeAndItsChildrenFollowIt) {
    auto w = StartVexaro();
    w->SetWidth(900);
    w->SetHeight(400);
    EXPECT_EQ(w->fProg->Width(), 900);
    EXPECT_EQ(w->fProg->Height(), 400);
    EXPECT_EQ(w->fProg->Left(), 13) << "its place stays";
    EXPECT_EQ(w->fProg->Top(), 283);

    // With the panel moved to 0,0 and the window back at its design size, the panel covers the
    // whole window, and every child must then lie inside it.
    w->fProg->SetLeft(0);
    w->fProg->SetTop(0);
    w->SetWidth(736);
    w->SetHeight(268);
    EXPECT_EQ(QRect(w->fProg->Left(), w->fProg->Top(), w->fProg->Width(), w->fProg->Height()),
              QRect(0, 0, 736, 268));
    for (fw::Control* c : w->Controls()) {
        auto* child = dynamic_cast<fw::RectControl*>(c);
        if (!child || child->Container() != w->fProg) continue;
        EXPECT_GE(child->Left(), 0) << child->Name().toStdString();
        EXPECT_LE(child->Left() + child->Width(), 736) << child->Name().toStdString();
        EXPECT_LE(child->Top() + child->Height(), 268) << child->Name().toStdString();
    }
    // The panel was designed 723 wide and is now 736, so bar1 grows by 13 to 652.
    EXPECT_EQ(w->bar1->Width(), 639 + 736 - 723) << "the bars stretch with the panel";
    // Moving the panel left by 13 and widening it by 13 cancel out, so btnOK stays at 500.
    EXPECT_EQ(w->btnOK->Left(), 500 + 736 - 723 - 13) << "the buttons keep to its right edge";
}

TEST(Window1Design, EveryTextFitsItsControlTheProgressPanelsToo) {
    auto w = StartVexaro();
    // The check also covers the controls on the hidden progress panel, and the expected result is
    // an empty list.
    EXPECT_EQ(TextsThatDoNotFit(*w), QStringList());
}
