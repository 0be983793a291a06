#pragma once
// A framed well for a picture; it may hold other controls, which move with it
// and follow their locks when its size changes.
#include "framework/Control.h"
#include "framework/Picture.h"

#include <QFrame>
#include <functional>

namespace fw {

class ImageWell : public QFrame, public RectControl {
    Q_OBJECT
  public:
    ImageWell();
    QWidget* Widget() override { return this; }

    PicturePtr Image() const { return image_; }
    void SetImage(PicturePtr image);

    std::function<void()> MouseEnter;

    void SizeChanged() override;

  protected:
    void enterEvent(QEnterEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    PicturePtr image_;
};

} // namespace fw
