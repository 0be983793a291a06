/*
 * A sunken, framed panel that draws an optional picture centred inside it and raises MouseEnter
 * when the pointer enters. When its size changes, every rectangle control in its window that names
 * it as container follows the new size.
 */
#include "framework/ImageWell.h"

#include "framework/Window.h"

#include <QPainter>

namespace fw {

ImageWell::ImageWell() {
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::ClickFocus);
}

void ImageWell::SetImage(PicturePtr image) {
    image_ = std::move(image);
    update();
}

void ImageWell::SizeChanged() {
    if (!ParentWindow()) return;
    for (Control* control : ParentWindow()->Controls()) {
        auto* rect = dynamic_cast<RectControl*>(control);
        if (rect && rect->Container() == this) rect->FollowContainer(Width(), Height());
    }
}

void ImageWell::enterEvent(QEnterEvent* event) {
    QFrame::enterEvent(event);
    Raise([this] {
        if (MouseEnter) MouseEnter();
    });
}

void ImageWell::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (!image_) return;
    QPainter painter(this);
    const QPixmap& drawn = image_->Drawn();
    // A picture larger than the well gets negative offsets and is cropped evenly on both sides: a
    // 120-wide picture in a 100-wide well draws at x -10.
    painter.drawPixmap((width() - drawn.width()) / 2, (height() - drawn.height()) / 2, drawn);
}

} // namespace fw
