#include "mainwindow/Window1.h"

namespace ui {

void Window1::DisEnAbleAll(bool) {}

void Window1::tProgress_Action() {}

void Window1::btnOK_Action() {}

void Window1::btnMore2_Action() {}

void Window1::fProg_MouseEnter() {}

} // namespace ui
