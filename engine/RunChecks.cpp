#include "mainwindow/Window1.h"

namespace ui {

void Window1::btnConvert_Action() {}

} // namespace ui
