#include "framework/SystemFont.h"

#include <QApplication>
#include <QFontDatabase>

namespace fw {

namespace {
constexpr int kSystemPixelSize = 12;
// Families with the same narrow metrics, the first one installed wins.
const char* const kNarrowFamilies[] = {"Liberation Sans Narrow", "Nimbus Sans Narrow"};
} // namespace

QFont SystemFont() {
    QFont font = QApplication::font();
    for (const char* family : kNarrowFamilies) {
        if (QFontDatabase::hasFamily(family)) {
            font = QFont(family);
            break;
        }
    }
    font.setPixelSize(kSystemPixelSize);
    return font;
}

void ApplySystemFont() {
    QApplication::setFont(SystemFont());
}

} // namespace fw
