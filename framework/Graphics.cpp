/*
 * Draws a picture's Drawn pixmap on the wrapped painter, either at its own size or stretched into
 * a given rectangle.
 */
#include "framework/Graphics.h"

#include <QPainter>

namespace fw {

void Graphics::DrawPicture(const Picture& picture, int x, int y) {
    painter_.drawPixmap(x, y, picture.Drawn());
}

void Graphics::DrawPicture(const Picture& picture, int x, int y, int width, int height) {
    painter_.drawPixmap(QRect(x, y, width, height), picture.Drawn());
}

} // namespace fw
