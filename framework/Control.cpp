/*
 * Implements control placement. A RectControl stores left and top relative to its container but
 * takes and reports them in window coordinates, converting through the container's own Left and
 * Top. SetBounds records the distances to the container's right and bottom edges; FollowContainer
 * uses them with the locks to move or stretch the control. SizeChanged runs only when width or
 * height changed, not for a move.
 */
#include "framework/Control.h"

#include "framework/Window.h"

#include <QWidget>
#include <algorithm>

namespace fw {

void Control::Detach() {
    // Raise checks window_, so after this no handler of the control is dispatched.
    window_ = nullptr;
}

QObject* RectControl::Object() {
    return Widget();
}

int RectControl::ContainerLeft() const {
    return container_ ? container_->Left() : 0;
}
int RectControl::ContainerTop() const {
    return container_ ? container_->Top() : 0;
}

int RectControl::ContainerWidth() const {
    if (container_) return container_->Width();
    // A control of the window itself measures against the window; with neither container nor
    // window the size is 0.
    return ParentWindow() ? ParentWindow()->Width() : 0;
}

int RectControl::ContainerHeight() const {
    if (container_) return container_->Height();
    return ParentWindow() ? ParentWindow()->Height() : 0;
}

int RectControl::Left() const {
    return ContainerLeft() + left_;
}
int RectControl::Top() const {
    return ContainerTop() + top_;
}

void RectControl::SetLeft(int left) {
    // Top and Left are window coordinates, which is what SetBounds expects, so the other edges
    // stay where they are.
    SetBounds(left, Top(), width_, height_);
}
void RectControl::SetTop(int top) {
    SetBounds(Left(), top, width_, height_);
}
void RectControl::SetWidth(int width) {
    SetBounds(Left(), Top(), width, height_);
}
void RectControl::SetHeight(int height) {
    SetBounds(Left(), Top(), width_, height);
}

void RectControl::SetBounds(int left, int top, int width, int height) {
    const bool resized = width != width_ || height != height_;
    // With a container at window left 100, SetBounds(130, ...) stores left_ as 30.
    left_ = left - ContainerLeft();
    top_ = top - ContainerTop();
    width_ = width;
    height_ = height;
    KeepDistances();
    PlaceWidget();
    if (resized) SizeChanged();
}

void RectControl::SetLocks(bool left, bool top, bool right, bool bottom) {
    lockLeft_ = left;
    lockTop_ = top;
    lockRight_ = right;
    lockBottom_ = bottom;
}

void RectControl::KeepDistances() {
    // With container width 400, left_ 20 and width 80, rightDistance_ is 300.
    rightDistance_ = ContainerWidth() - (left_ + width_);
    bottomDistance_ = ContainerHeight() - (top_ + height_);
}

void RectControl::FollowContainer(int containerWidth, int containerHeight) {
    const int oldWidth = width_, oldHeight = height_;
    if (lockRight_) {
        // Both sides locked stretches: container width 500, left_ 20, rightDistance_ 300 gives
        // width 180; right alone moves the control and keeps its width.
        if (lockLeft_)
            width_ = containerWidth - left_ - rightDistance_;
        else
            left_ = containerWidth - rightDistance_ - width_;
    }
    if (lockBottom_) {
        if (lockTop_)
            height_ = containerHeight - top_ - bottomDistance_;
        else
            top_ = containerHeight - bottomDistance_ - height_;
    }
    PlaceWidget();
    if (width_ != oldWidth || height_ != oldHeight) SizeChanged();
}

void RectControl::PlaceWidget() {
    // A size computed below 0, as when a container shrinks past the kept distances, reaches the
    // widget as 0 while width_ and height_ keep the computed value.
    if (QWidget* widget = Widget())
        widget->setGeometry(left_, top_, std::max(0, width_), std::max(0, height_));
}

void RectControl::SetVisible(bool visible) {
    visible_ = visible;
    Widget()->setVisible(visible);
}

void RectControl::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Widget()->setEnabled(enabled);
}

void RectControl::SetHelpTag(const QString& tag) {
    helpTag_ = tag;
    Widget()->setToolTip(tag);
}

void RectControl::SetFocus() {
    Widget()->setFocus(Qt::OtherFocusReason);
}

void RectControl::Refresh(bool eraseBackground) {
    // False leaves the opaque-paint attribute as it was; repaint paints before returning.
    if (eraseBackground) Widget()->setAttribute(Qt::WA_OpaquePaintEvent, false);
    Widget()->repaint();
}

} // namespace fw
