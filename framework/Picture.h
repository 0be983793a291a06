#pragma once
// A picture opened from a file. With Transparent 1 its white pixels are not drawn.
#include "framework/FolderItem.h"

#include <QImage>
#include <QPixmap>
#include <memory>

namespace fw {

class Picture {
  public:
    // Nil when the file is missing or is no picture.
    static std::shared_ptr<Picture> Open(const FolderItem& file);
    explicit Picture(QImage image) : image_(std::move(image)) {}

    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    int Transparent() const { return transparent_; }
    void SetTransparent(int value);

    const QImage& Image() const { return image_; }
    // What is drawn: the image, without its white pixels while Transparent is 1.
    const QPixmap& Drawn() const;

  private:
    QImage image_;
    int transparent_ = 0;
    mutable QPixmap drawn_;
};

using PicturePtr = std::shared_ptr<Picture>;

} // namespace fw
