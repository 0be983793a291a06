#include "mainwindow/Window1.h"

namespace ui {

QString Window1::to3GP(const QString&, const QString&, const QString&, const QString&) {
    return QString();
}

QString Window1::toAMR(const QString&, const QString&, const QString&, const QString&) {
    return QString();
}

} // namespace ui
