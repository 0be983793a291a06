#include "mainwindow/Window1.h"

namespace ui {

// Queues the picture; the shown one slides out, is swapped and slides back.
void Window1::rotatePic(fw::PicturePtr pic) {
    cnv1->SetBackdrop(pic);
    done = false;
    Timer1->SetMode(fw::Timer::ModeMultiple);
}

void Window1::Timer1_Action() {
    if (!done) {
        if (-cnv2->Left() < cnv2->Width()) {
            cnv2->SetLeft(cnv2->Left() - 10);
        } else {
            done = true;
            cnv2->SetBackdrop(cnv1->Backdrop());
        }
    } else {
        if (cnv2->Left() < 8)
            cnv2->SetLeft(cnv2->Left() + 10);
        else
            Timer1->SetMode(fw::Timer::ModeOff);
    }
}

} // namespace ui
