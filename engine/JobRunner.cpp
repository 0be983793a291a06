#include "mainwindow/Window1.h"

namespace ui {

void Window1::Thread1_Run() {}

void Window1::shel_DataAvailable() {}

void Window1::shel_Completed() {}

void Window1::tNextFile_Action() {}

} // namespace ui
