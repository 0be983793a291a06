#pragma once
// Font and colour settings shared by the controls that show text.
#include <QColor>
#include <QWidget>

namespace fw {

enum class TextAlign { Default = 0, Left = 1, Center = 2, Right = 3 };

void ApplyBold(QWidget* widget, bool bold);
void ApplyItalic(QWidget* widget, bool italic);
// Size in pixels, as the system font's; 0 is the system font's size.
void ApplyTextSize(QWidget* widget, int size);
void ApplyTextColor(QWidget* widget, QColor color);

} // namespace fw
