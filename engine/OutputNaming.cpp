#include "mainwindow/Window1.h"

namespace ui {

void Window1::outPath(const QString&, const QString&) {}

QString Window1::getDisplayName(const QString&) {
    return QString();
}

} // namespace ui
