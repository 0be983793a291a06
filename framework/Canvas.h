#pragma once
// A canvas: shows its backdrop picture, then whatever its Paint event draws.
#include "framework/Control.h"
#include "framework/Graphics.h"
#include "framework/Picture.h"

#include <QWidget>
#include <functional>

namespace fw {

class Canvas : public QWidget, public RectControl {
    Q_OBJECT
  public:
    Canvas();
    QWidget* Widget() override { return this; }

    PicturePtr Backdrop() const { return backdrop_; }
    void SetBackdrop(PicturePtr picture);
    void SetAcceptFocus(bool accept) { setFocusPolicy(accept ? Qt::StrongFocus : Qt::NoFocus); }

    std::function<void(Graphics& g)> Paint;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    PicturePtr backdrop_;
};

} // namespace fw
