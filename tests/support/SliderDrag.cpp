/*
 * Builds the slider's style option, asks the style where its handle and groove lie, and turns the
 * wanted value into a pixel offset along the groove. A press at the handle's centre followed by a
 * move to that offset then drives the slider through its own mouse handling.
 */
#include "support/SliderDrag.h"

#include <QStyle>
#include <QStyleOptionSlider>
#include <QtTest/QTest>

namespace {

QStyleOptionSlider Option(const QSlider& slider) {
    QStyleOptionSlider opt;
    opt.initFrom(&slider);
    opt.subControls = QStyle::SC_None;
    opt.activeSubControls = QStyle::SC_None;
    opt.orientation = slider.orientation();
    opt.maximum = slider.maximum();
    opt.minimum = slider.minimum();
    opt.tickPosition = slider.tickPosition();
    opt.tickInterval = slider.tickInterval();
    // upsideDown reads direction before the next line sets it to LeftToRight, so a right-to-left
    // horizontal slider flips whether it counts as inverted.
    opt.upsideDown = slider.orientation() == Qt::Horizontal
                         ? slider.invertedAppearance() != (opt.direction == Qt::RightToLeft)
                         : !slider.invertedAppearance();
    opt.direction = Qt::LeftToRight;
    opt.sliderPosition = slider.sliderPosition();
    opt.sliderValue = slider.value();
    opt.singleStep = slider.singleStep();
    opt.pageStep = slider.pageStep();
    return opt;
}

} // namespace

void DragThumb(QSlider& slider, int value, bool release) {
    const QStyleOptionSlider opt = Option(slider);
    QStyle* style = slider.style();
    const QRect handle =
        style->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, &slider);
    const QRect groove =
        style->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderGroove, &slider);
    const bool horizontal = slider.orientation() == Qt::Horizontal;
    // The handle travels the groove's length less its own, the range that sliderPositionFromValue
    // maps onto: a 200-pixel groove with a 20-pixel handle gives 180.
    const int span =
        horizontal ? groove.width() - handle.width() : groove.height() - handle.height();
    const int offset = QStyle::sliderPositionFromValue(slider.minimum(), slider.maximum(), value,
                                                       span, opt.upsideDown);
    const QPoint press = handle.center();
    // Keeping the press point's distance from the handle's edge puts that edge exactly at offset
    // along the groove.
    const QPoint target = horizontal
                              ? QPoint(groove.x() + offset + (press.x() - handle.x()), press.y())
                              : QPoint(press.x(), groove.y() + offset + (press.y() - handle.y()));
    QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, press);
    QTest::mouseMove(&slider, target);
    if (release) QTest::mouseRelease(&slider, Qt::LeftButton, Qt::NoModifier, target);
}
