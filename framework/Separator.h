#pragma once
#include "framework/Control.h"

#include <QFrame>

namespace fw {

// A separator line, across the longer side of its rectangle.
class Separator : public QFrame, public RectControl {
    Q_OBJECT
  public:
    Separator() {
        setFrameShape(QFrame::HLine);
        setFrameShadow(QFrame::Sunken);
    }
    QWidget* Widget() override { return this; }
    void SizeChanged() override {
        setFrameShape(Height() > Width() ? QFrame::VLine : QFrame::HLine);
    }
};

} // namespace fw
