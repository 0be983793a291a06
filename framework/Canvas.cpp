/*
 * Draws the backdrop at the top-left corner first, then runs the Paint handler through Raise, so
 * its drawing lands over the backdrop.
 */
#include "framework/Canvas.h"

#include <QPainter>

namespace fw {

Canvas::Canvas() {
    setFocusPolicy(Qt::NoFocus);
}

void Canvas::SetBackdrop(PicturePtr picture) {
    backdrop_ = std::move(picture);
    update();
}

void Canvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Graphics g(painter, width(), height());
    if (backdrop_) g.DrawPicture(*backdrop_, 0, 0);
    Raise([&] {
        if (Paint) Paint(g);
    });
}

} // namespace fw
