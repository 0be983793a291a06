#include "mainwindow/Window1.h"

namespace ui {

void Window1::thrUpdate_Run() {}

void Window1::HTTP_PageReceived(const QString&, int, const fw::InternetHeaders&, const QString&) {}

void Window1::HTTP_Error(int) {}

void Window1::btnHelp_Action() {}

void Window1::btnUpdate_Action() {}

} // namespace ui
