/*
 * Changes one font or colour property of a widget and keeps the rest. Each function copies the
 * widget's font or palette, alters it and sets it back.
 */
#include "framework/TextStyle.h"

#include "framework/SystemFont.h"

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
    // A size of 0 or less falls back to the system font's pixel size.
    font.setPixelSize(size > 0 ? size : SystemFont().pixelSize());
    widget->setFont(font);
}

void ApplyTextColor(QWidget* widget, QColor color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    // Both roles are set: labels draw with WindowText and editable fields with Text.
    palette.setColor(QPalette::Text, color);
    widget->setPalette(palette);
}

} // namespace fw
