#include "mainwindow/Window1.h"

namespace ui {

void Window1::rotatePic(fw::PicturePtr) {}

void Window1::Timer1_Action() {}

} // namespace ui
