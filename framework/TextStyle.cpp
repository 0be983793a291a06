#include "framework/TextStyle.h"

#include <QApplication>
#include <QFont>
#include <QPalette>

namespace fw {

void ApplyBold(QWidget* widget, bool bold) {
    QFont font = widget->font();
    font.setBold(bold);
    widget->setFont(font);
}

void ApplyItalic(QWidget* widget, bool italic) {
    QFont font = widget->font();
    font.setItalic(italic);
    widget->setFont(font);
}

void ApplyTextSize(QWidget* widget, int size) {
    QFont font = widget->font();
    font.setPointSize(size > 0 ? size : QApplication::font().pointSize());
    widget->setFont(font);
}

void ApplyTextColor(QWidget* widget, QColor color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    widget->setPalette(palette);
}

} // namespace fw
