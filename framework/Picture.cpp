/*
 * Loads pictures and caches the pixmap they are drawn with. The pixmap is built on first use and
 * dropped when Transparent changes, so that the mask is made again.
 */
#include "framework/Picture.h"

#include <QBitmap>

namespace fw {

std::shared_ptr<Picture> Picture::Open(const FolderItem& file) {
    QImage image;
    if (!image.load(file.NativePath())) return nullptr;
    return std::make_shared<Picture>(std::move(image));
}

void Picture::SetTransparent(int value) {
    if (value == transparent_) return;
    transparent_ = value;
    drawn_ = QPixmap();
}

const QPixmap& Picture::Drawn() const {
    if (drawn_.isNull() && !image_.isNull()) {
        drawn_ = QPixmap::fromImage(image_);
        // Only the value 1 masks white pixels; any other value draws the plain image.
        if (transparent_ == 1) drawn_.setMask(drawn_.createMaskFromColor(Qt::white));
    }
    return drawn_;
}

} // namespace fw
