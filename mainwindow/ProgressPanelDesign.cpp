/*
 * Builds the progress panel: an image well with two progress bars, status and failure labels, OK
 * and More buttons and a failure text box, plus its timer, all in creation order. The panel starts
 * hidden, and the resize events keep it as large as the window, so it fills the window whenever it
 * is shown.
 */
#include "mainwindow/Window1.h"
#include "shell/ProjectPictures.h"

namespace ui {

void Window1::CreateProgressPanel() {
    fProg = NewControl<fw::ImageWell>("fProg");
    fProg->SetBounds(13, 283, 723, 284);
    // Hidden at creation; only its size is kept up to date while the window resizes.
    fProg->SetVisible(false);
    fProg->SetEnabled(true);
    fProg->SetTabIndex(26);
    fProg->MouseEnter = [this] { fProg_MouseEnter(); };

    // Each child is created with fProg as its second argument, so it belongs to the panel and not
    // to the window.
    bar2 = NewControl<fw::ProgressBar>("bar2", fProg);
    bar2->SetBounds(50, 541, 639, 9);
    bar2->SetLocks(true, false, true, true);
    // A maximum of 100 gives both bars a range of 0 to 100.
    bar2->SetMaximum(100);
    bar2->SetValue(0);

    cnv21 = NewControl<fw::Canvas>("cnv21", fProg);
    cnv21->SetBackdrop(picAuto());
    cnv21->SetBounds(592, 317, 97, 107);
    cnv21->SetLocks(false, true, true, false);
    cnv21->SetAcceptFocus(false);
    cnv21->SetTabIndex(1);

    lblStatus = NewControl<fw::StaticText>("lblStatus", fProg);
    lblStatus->SetBounds(62, 346, 378, 30);
    lblStatus->SetLocks(true, true, false, false);
    lblStatus->SetText("-");
    lblStatus->SetBold(true);
    lblStatus->SetTextSize(18);
    lblStatus->SetTabIndex(3);

    // The failure label and txtFail start hidden, unlike the status label.
    lblFail = NewControl<fw::StaticText>("lblFail", fProg);
    lblFail->SetBounds(55, 404, 354, 20);
    lblFail->SetLocks(true, true, false, false);
    lblFail->SetText("-");
    lblFail->SetBold(true);
    lblFail->SetTextColor(QColor(0xff, 0x00, 0x00));
    lblFail->SetVisible(false);
    lblFail->SetTabIndex(4);

    btnOK = NewControl<fw::PushButton>("btnOK", fProg);
    btnOK->SetBounds(500, 387, 80, 28);
    btnOK->SetLocks(false, true, true, false);
    btnOK->SetCaption("OK");
    btnOK->SetBold(true);
    btnOK->SetTabIndex(5);
    btnOK->Action = [this] { btnOK_Action(); };

    btnMore2 = NewControl<fw::PushButton>("btnMore2", fProg);
    btnMore2->SetBounds(414, 387, 80, 28);
    btnMore2->SetLocks(false, true, true, false);
    btnMore2->SetCaption("More");
    btnMore2->SetTabIndex(6);
    btnMore2->Action = [this] { btnMore2_Action(); };

    Separator3 = NewControl<fw::Separator>("Separator3", fProg);
    Separator3->SetBounds(50, 401, 352, 3);
    Separator3->SetLocks(true, true, true, false);
    Separator3->SetTabIndex(7);

    bar1 = NewControl<fw::ProgressBar>("bar1", fProg);
    bar1->SetBounds(50, 527, 639, 9);
    bar1->SetLocks(true, false, true, true);
    bar1->SetMaximum(100);
    bar1->SetValue(0);

    lblFileName = NewControl<fw::StaticText>("lblFileName", fProg);
    lblFileName->SetBounds(50, 510, 639, 20);
    lblFileName->SetLocks(true, false, true, true);
    lblFileName->SetText("filename");
    lblFileName->SetTextAlign(fw::TextAlign::Center);
    lblFileName->SetTextSize(10);
    lblFileName->SetTabIndex(10);

    txtFail = NewControl<fw::EditField>("txtFail", fProg);
    txtFail->SetBounds(50, 442, 639, 66);
    txtFail->SetLocks(true, false, true, true);
    txtFail->SetMultiLine(true);
    txtFail->SetScrollbarVertical(true);
    txtFail->SetScrollbarHorizontal(false);
    txtFail->SetText("");
    txtFail->SetVisible(false);
    txtFail->SetTabIndex(11);

    // Created off, with period 5; tProgress_Action runs only once something switches the timer on.
    tProgress = NewControl<fw::Timer>("tProgress");
    tProgress->SetMode(fw::Timer::ModeOff);
    tProgress->SetPeriod(5);
    tProgress->Action = [this] { tProgress_Action(); };
}

// The panel keeps the window's size, shown or hidden.
void Window1::Event_Resized() {
    KeepPanelAtWindowSize();
}

void Window1::Event_Resizing() {
    KeepPanelAtWindowSize();
}

void Window1::KeepPanelAtWindowSize() {
    // Sizes the panel from the single-instance window that ::Window1() returns, not from this.
    auto window = ::Window1();
    fProg->SetHeight(window->Height());
    fProg->SetWidth(window->Width());
    fProg->Refresh(true);
    // Focus goes to the panel on every resize event.
    fProg->SetFocus();
}

} // namespace ui
