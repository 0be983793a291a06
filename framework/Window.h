#pragma once
// Windows: built in the order Layout, CreateControls, Open; shown as a
// document window or a movable modal dialog; closed once.
#include "framework/Control.h"
#include "framework/Exceptions.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class QWidget;

namespace fw {

class DragItem;
class WindowFrame;

class Window : public std::enable_shared_from_this<Window> {
  public:
    enum FrameKind { DocumentWindow = 0, MovableModalDialog = 1 };
    enum PlacementKind {
        DefaultPlacement = 0,
        ParentWindowPlacement = 1,
        MainScreenPlacement = 2,
        ParentScreenPlacement = 3
    };

    Window();
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The framework's construction: Layout, CreateControls, Open, then shown
    // when the design says Visible.
    void Construct();

    QString Title() const { return title_; }
    void SetTitle(const QString& title);
    int Left() const;
    int Top() const;
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetWidth(int width);
    void SetHeight(int height);
    void SetMinimumSize(int width, int height);
    void SetMaximumSize(int width, int height);
    int MinWidth() const { return minWidth_; }
    int MinHeight() const { return minHeight_; }
    void SetFrame(FrameKind frame) { frame_ = frame; }
    FrameKind Frame() const { return frame_; }
    void SetPlacement(PlacementKind placement) { placement_ = placement; }
    void SetResizeable(bool value);
    bool Resizeable() const { return resizeable_; }
    // Without a close box the window manager's close requests are ignored.
    void SetCloseButton(bool value) { closeButton_ = value; }
    void SetMinimizeButton(bool value) { minimizeButton_ = value; }
    void SetMaximizeButton(bool value) { maximizeButton_ = value; }

    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    void Show();
    void Hide() { SetVisible(false); }
    // Shows the window and returns when it has been closed or hidden.
    void ShowModal();
    // Runs the Close event, leaves the registry and the open windows; quits the
    // application when it was the last window and AutoQuit is on.
    void Close();
    bool IsClosed() const { return closed_; }

    // Files whose extension belongs to the registered file type are delivered
    // to Event_DropObject; others are refused.
    void AcceptFileDrop(const QString& fileTypeName);
    bool AcceptsFile(const QString& nativePath) const;

    // The control registered under name; NilObjectException when there is none.
    Control* ControlByName(const QString& name) const;
    template <class C> C* ControlByName(const QString& name) const {
        auto* control = dynamic_cast<C*>(ControlByName(name));
        if (!control) throw NilObjectException();
        return control;
    }
    const std::vector<Control*>& Controls() const { return controls_; }

    // The toolkit widget of the window's content area.
    QWidget* Content() const;

  protected:
    virtual void Layout() {}
    virtual void CreateControls() {}
    virtual void Event_Open() {}
    virtual void Event_Close() {}
    virtual void Event_Resized() {}
    virtual void Event_Resizing() {}
    virtual void Event_DropObject(DragItem& item, int action) { (void)item, (void)action; }

    // Creates a control of kind C, owned by the window (inside container when
    // given) and registered under name.
    template <class C> C* NewControl(const QString& name, RectControl* container = nullptr) {
        auto* control = new C();
        Adopt(control, name, container);
        return control;
    }

  private:
    friend class WindowFrame;
    friend class RectControl;
    void Adopt(Control* control, const QString& name, RectControl* container);
    void ApplyWindowFlags();
    void ApplySizeLimits();
    void Resize(int width, int height);
    void PlaceOnScreen();
    void FrameResized(int width, int height);
    void FrameCloseRequested();
    void FrameDropped(DragItem& item);
    void ChainTabOrder();

    WindowFrame* widget_ = nullptr;
    std::vector<Control*> controls_;
    QString title_;
    int width_ = 100, height_ = 100;
    int minWidth_ = 64, minHeight_ = 64, maxWidth_ = 32000, maxHeight_ = 32000;
    FrameKind frame_ = DocumentWindow;
    PlacementKind placement_ = DefaultPlacement;
    bool resizeable_ = true;
    bool closeButton_ = true, minimizeButton_ = true, maximizeButton_ = true;
    bool visible_ = true;
    bool constructed_ = false;
    bool closed_ = false;
    QStringList dropExtensions_;
};

// Windows that are open (made and not yet closed).
int OpenWindowCount();
// Quits when AutoQuit is on and no window is open.
void QuitIfNoWindowIsOpen();
// Closes every open window, the last one opened first.
void CloseEveryWindow();
// Drops every window: the end of the run.
void ReleaseWindows();

} // namespace fw
