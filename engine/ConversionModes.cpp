#include "mainwindow/Window1.h"

namespace ui {

void Window1::popMode_Change() {}

void Window1::cmbQual_Change() {}

void Window1::changeMode(int32_t) {}

} // namespace ui
