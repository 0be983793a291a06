#include "mainwindow/Window1.h"

namespace ui {

// Locks (false) or gives back (true) the window's controls around a run.
void Window1::DisEnAbleAll(bool value) {
    btnConvert->SetEnabled(value);
    btnBrowserInput->SetEnabled(value);
    btnBrowseOutput->SetEnabled(value);
    btnYouTibe->SetEnabled(value);
    btnRemoveAll->SetEnabled(value);
    btnAbout->SetVisible(value);
    btnUpdate->SetVisible(value);
    btnHelp->SetVisible(value);
    lstIn->SetEnabled(value);
    txtOut->SetVisible(value);
    popMode->SetEnabled(value);
    cmbQual->SetEnabled(value);
    btnMore->SetVisible(value);
    Separator2->SetVisible(value);
}

// Slides the panel in from the left, or out to the right once "OK" has moved it.
void Window1::tProgress_Action() {
    const int L = fProg->Left();
    const int W = ::Window1()->Width();
    if (L + 15 < 0) {
        fProg->SetLeft(L + 15);
    } else if (W < L) {
        tProgress->SetMode(fw::Timer::ModeOff);
        fProg->SetVisible(false);
        DisEnAbleAll(true);
    } else if (L > 0) {
        fProg->SetLeft(L + 15);
    } else {
        fProg->SetLeft(0);
        tProgress->SetMode(fw::Timer::ModeOff);
    }
}

void Window1::btnOK_Action() {
    fProg->SetLeft(fProg->Left() + 1);
    tProgress->SetMode(fw::Timer::ModeMultiple);
}

void Window1::btnMore2_Action() {
    txtFail->SetVisible(!txtFail->Visible());
}

void Window1::fProg_MouseEnter() {
    fProg->Refresh(true);
    fProg->SetFocus();
}

} // namespace ui
