#pragma once
// The base of every control: a name in its window, and for controls with a
// place on the window, position, size, state and the edges it keeps to.
#include <QString>

class QObject;
class QWidget;

namespace fw {

class Window;

class Control {
  public:
    virtual ~Control() = default;

    QString Name() const { return name_; }
    Window* ParentWindow() const { return window_; }

    // The toolkit object behind the control.
    virtual QObject* Object() = 0;
    // Called when the window goes: no handler of the control runs any more.
    virtual void Detach();
    // Called when the window has created its controls and given them their
    // handlers.
    virtual void HandlersInstalled() {}

  protected:
    // Runs an event handler of this control from the toolkit's event loop.
    template <class F> void Raise(F&& handler);

  private:
    friend class Window;
    Window* window_ = nullptr;
    QString name_;
};

// A control with a place on its window. Positions are in window coordinates,
// also for a control inside another control (an image well).
class RectControl : public Control {
  public:
    QObject* Object() override;
    virtual QWidget* Widget() = 0;

    int Left() const;
    int Top() const;
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetLeft(int left);
    void SetTop(int top);
    void SetWidth(int width);
    void SetHeight(int height);
    void SetBounds(int left, int top, int width, int height);

    // The edges of the container to which the control keeps its distances.
    void SetLocks(bool left, bool top, bool right, bool bottom);
    bool LockLeft() const { return lockLeft_; }
    bool LockTop() const { return lockTop_; }
    bool LockRight() const { return lockRight_; }
    bool LockBottom() const { return lockBottom_; }

    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    QString HelpTag() const { return helpTag_; }
    void SetHelpTag(const QString& tag);
    int TabIndex() const { return tabIndex_; }
    void SetTabIndex(int index) { tabIndex_ = index; }

    void SetFocus();
    // Paints the control at once, before returning.
    void Refresh(bool eraseBackground = true);

    // The control that holds this one, or nil for a control of the window itself.
    RectControl* Container() const { return container_; }
    // Moves and stretches the control by its locks for a new container size.
    void FollowContainer(int containerWidth, int containerHeight);
    // Children follow their locks when this control's size changes.
    virtual void SizeChanged() {}

  private:
    friend class Window;
    void PlaceWidget();
    void KeepDistances();
    int ContainerLeft() const;
    int ContainerTop() const;
    int ContainerWidth() const;
    int ContainerHeight() const;

    RectControl* container_ = nullptr;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0; // left and top within the container
    int rightDistance_ = 0, bottomDistance_ = 0;
    bool lockLeft_ = false, lockTop_ = false, lockRight_ = false, lockBottom_ = false;
    bool visible_ = true;
    bool enabled_ = true;
    QString helpTag_;
    int tabIndex_ = 0;
};

} // namespace fw

#include "framework/Runtime.h"

template <class F> void fw::Control::Raise(F&& handler) {
    if (window_) Dispatch(window_, handler);
}
