/*
 * Keeps the framework's windows. Each constructed window that is owned by a shared_ptr holds a
 * reference in the open-window list until Close. Its WindowFrame reports resizes, close requests
 * and drops back to it. Modal event loops are tracked per window, so hiding or closing a window
 * ends its loop. Values set before Construct are only stored, and Construct applies them to the
 * frame.
 */
#include "framework/Window.h"

#include "framework/Application.h"
#include "framework/DragItem.h"
#include "framework/FileType.h"
#include "framework/Runtime.h"
#include "framework/WindowFrame.h"
#include "framework/WindowRegistry.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <map>

namespace fw {

namespace {
std::vector<std::shared_ptr<Window>>& OpenWindows() {
    static auto* windows =
        new std::vector<std::shared_ptr<Window>>(); // outlives static destruction
    return *windows;
}
std::map<const Window*, QEventLoop*>& ModalLoops() {
    static auto* loops = new std::map<const Window*, QEventLoop*>(); // outlives static destruction
    return *loops;
}
void EndModalLoop(const Window* window) {
    auto found = ModalLoops().find(window);
    // Quitting the nested loop makes exec in ShowModal return.
    if (found != ModalLoops().end()) found->second->quit();
}
// The toolkit's largest widget size; larger maxima are cut to it.
constexpr int kToolkitMaxSize = 16777215;
} // namespace

Window::Window() {}

Window::~Window() {
    // Controls are detached before the frame goes; for a Timer this stops its ticks.
    for (Control* control : controls_)
        control->Detach();
    if (widget_) {
        widget_->Disown();
        // After the toolkit has gone, its widgets go with the process.
        if (QCoreApplication::instance()) widget_->deleteLater();
    }
}

void Window::Construct() {
    // A window not owned by a shared_ptr is built but never listed as open. The list's reference
    // keeps a listed window alive until Close.
    if (auto self = weak_from_this().lock()) OpenWindows().push_back(self);
    widget_ = new WindowFrame(this);
    widget_->resize(width_, height_);
    Layout();
    ApplyWindowFlags();
    ApplySizeLimits();
    CreateControls();
    // Handlers are assigned in CreateControls, so only now can each control tell whether it has
    // them.
    for (Control* control : controls_)
        control->HandlersInstalled();
    ChainTabOrder();
    Event_Open();
    // constructed_ is set only after Open. Until then, visibility changes and resizes just record
    // their values.
    constructed_ = true;
    // Open may close the window; a closed window is neither placed nor shown.
    if (closed_) return;
    PlaceOnScreen();
    if (visible_) Show();
}

void Window::SetTitle(const QString& title) {
    title_ = title;
    if (widget_) widget_->setWindowTitle(title);
}

int Window::Left() const {
    return widget_ ? widget_->x() : 0;
}
int Window::Top() const {
    return widget_ ? widget_->y() : 0;
}

void Window::SetWidth(int width) {
    Resize(width, height_);
}

void Window::SetHeight(int height) {
    Resize(width_, height);
}

void Window::Resize(int width, int height) {
    // Before Construct only the size is stored; Construct gives it to the frame.
    if (!widget_) {
        width_ = width;
        height_ = height;
        return;
    }
    // A fixed-size window gets its new fixed size first; otherwise resize would be held to the old
    // one.
    if (!resizeable_) widget_->setFixedSize(width, height);
    widget_->resize(width, height);
    // Called directly so the stored size updates now. FrameResized's equality check keeps a later
    // resize event of the same size from raising the events again.
    FrameResized(width, height);
}

void Window::SetMinimumSize(int width, int height) {
    minWidth_ = width;
    minHeight_ = height;
    ApplySizeLimits();
}

void Window::SetMaximumSize(int width, int height) {
    maxWidth_ = width;
    maxHeight_ = height;
    ApplySizeLimits();
}

void Window::SetResizeable(bool value) {
    resizeable_ = value;
    ApplySizeLimits();
}

void Window::ApplySizeLimits() {
    if (!widget_) return;
    if (resizeable_) {
        widget_->setMinimumSize(minWidth_, minHeight_);
        widget_->setMaximumSize(std::min(maxWidth_, kToolkitMaxSize),
                                std::min(maxHeight_, kToolkitMaxSize));
    } else {
        // A window that cannot be resized is held to its current size, and its minimum and maximum
        // are not applied.
        widget_->setFixedSize(width_, height_);
    }
}

void Window::ApplyWindowFlags() {
    Qt::WindowFlags flags = Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    // Dialogs are also made application-modal below, so they block input to every other window.
    flags |= frame_ == DocumentWindow ? Qt::Window : Qt::Dialog;
    if (closeButton_) flags |= Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint;
    if (minimizeButton_) flags |= Qt::WindowMinimizeButtonHint;
    // A maximize box is offered only for resizeable windows.
    if (maximizeButton_ && resizeable_) flags |= Qt::WindowMaximizeButtonHint;
    widget_->setWindowFlags(flags);
    widget_->setWindowModality(frame_ == DocumentWindow ? Qt::NonModal : Qt::ApplicationModal);
    widget_->setWindowTitle(title_);
}

// The window in front when another one is made: the active one, else the last one shown.
static QWidget* FrontWindow(const QWidget* except) {
    QWidget* active = QApplication::activeWindow();
    // except is the window being placed, which may already be active itself.
    if (active && active != except) return active;
    const auto& open = OpenWindows();
    // Newest first, so the most recently opened visible window wins.
    for (auto window = open.rbegin(); window != open.rend(); ++window) {
        QWidget* content = (*window)->Content();
        if (content && content != except && content->isVisible()) return content;
    }
    return nullptr;
}

void Window::PlaceOnScreen() {
    // Default placement leaves the frame where the toolkit put it.
    if (placement_ == DefaultPlacement) return;
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    // Frames are placed; both windows' frames are taken to be alike.
    QRect over = area;
    // Only ParentWindowPlacement centres over another window. The other placements centre on the
    // primary screen's free area.
    if (placement_ == ParentWindowPlacement)
        if (QWidget* parent = FrontWindow(widget_))
            over = QRect(parent->frameGeometry().topLeft(), parent->size());
    // Centring 400x300 on a 1920x1040 area at 0,0 gives left 760 and top 370.
    const int left = over.x() + (over.width() - width_) / 2;
    const int top = over.y() + (over.height() - height_) / 2;
    // The result is kept inside the free area. A window wider than the area is pinned to its left
    // edge: 2000 wide on 1920 gives max(0, 1919 - 2000) = 0, so the clamp's bounds stay ordered.
    widget_->move(std::clamp(left, area.left(), std::max(area.left(), area.right() - width_)),
                  std::clamp(top, area.top(), std::max(area.top(), area.bottom() - height_)));
}

void Window::SetVisible(bool visible) {
    visible_ = visible;
    // During construction or after Close only the wish is kept; Construct shows the window later
    // when visible_ is set.
    if (!widget_ || !constructed_ || closed_) return;
    widget_->setVisible(visible);
    // Hiding a modal window ends its ShowModal.
    if (!visible) EndModalLoop(this);
}

void Window::Show() {
    SetVisible(true);
    if (widget_ && constructed_ && !closed_) {
        widget_->raise();
        widget_->activateWindow();
    }
}

void Window::ShowModal() {
    // keep holds the window alive during the nested loop, even if Close drops the list's
    // reference.
    auto keep = weak_from_this().lock();
    Show();
    // A window closed during Open, or not visible, gets no loop, since nothing would end it.
    if (closed_ || !visible_) return;
    QEventLoop loop;
    // The loop is registered under this window so that its Hide or Close can quit it.
    ModalLoops()[this] = &loop;
    loop.exec();
    ModalLoops().erase(this);
}

void Window::Close() {
    if (closed_) return;
    // The open-window list may hold the last reference, so keep prevents destruction while Close
    // is still running.
    auto keep = weak_from_this().lock();
    // Event_Close runs while the window is still listed and not yet marked closed.
    Event_Close();
    closed_ = true;
    UnregisterWindow(this);
    auto& open = OpenWindows();
    open.erase(std::remove_if(open.begin(), open.end(),
                              [this](const std::shared_ptr<Window>& w) { return w.get() == this; }),
               open.end());
    if (widget_) widget_->hide();
    EndModalLoop(this);
    // The check comes after removal, so closing the last window quits when AutoQuit is on.
    QuitIfNoWindowIsOpen();
}

void Window::AcceptFileDrop(const QString& fileTypeName) {
    // Extensions accumulate; each call adds those of one more file type.
    dropExtensions_ += RegisteredExtensions(fileTypeName);
    if (widget_) widget_->setAcceptDrops(true);
}

bool Window::AcceptsFile(const QString& nativePath) const {
    return ExtensionMatches(dropExtensions_, nativePath);
}

Control* Window::ControlByName(const QString& name) const {
    for (Control* control : controls_)
        if (control->Name() == name) return control;
    throw NilObjectException();
}

QWidget* Window::Content() const {
    return widget_;
}

void Window::Adopt(Control* control, const QString& name, RectControl* container) {
    control->window_ = this;
    control->name_ = name;
    if (auto* rect = dynamic_cast<RectControl*>(control)) {
        rect->container_ = container;
        // Controls without a container become children of the content widget.
        rect->Widget()->setParent(container ? container->Widget() : widget_);
        rect->Widget()->setObjectName(name);
        rect->KeepDistances();
        rect->PlaceWidget();
        rect->Widget()->setVisible(rect->Visible());
    } else {
        // Controls without a widget are parented to the frame, so their QObject is deleted along
        // with it.
        control->Object()->setParent(widget_);
        control->Object()->setObjectName(name);
    }
    controls_.push_back(control);
}

void Window::ChainTabOrder() {
    // Tab order is chained separately within each container, by TabIndex. The stable sort keeps
    // creation order for equal indices: A, B, C with indices 2, 0, 2 give B, A, C.
    std::map<RectControl*, std::vector<RectControl*>> byContainer;
    for (Control* control : controls_)
        if (auto* rect = dynamic_cast<RectControl*>(control))
            byContainer[rect->Container()].push_back(rect);
    for (auto& [container, members] : byContainer) {
        std::stable_sort(members.begin(), members.end(), [](RectControl* a, RectControl* b) {
            return a->TabIndex() < b->TabIndex();
        });
        for (size_t i = 1; i < members.size(); ++i)
            QWidget::setTabOrder(members[i - 1]->Widget(), members[i]->Widget());
    }
}

void Window::FrameResized(int width, int height) {
    // An unchanged size raises nothing, so Resize's direct call and the later toolkit event do not
    // both raise the events.
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    for (Control* control : controls_) {
        auto* rect = dynamic_cast<RectControl*>(control);
        // Only top-level controls follow the window; controls inside a container follow that
        // container instead.
        if (rect && !rect->Container()) rect->FollowContainer(width_, height_);
    }
    // During construction and after Close the size is recorded without raising events.
    if (!constructed_ || closed_) return;
    // Resizing is raised before Resized for each change.
    Dispatch(this, [this] { Event_Resizing(); });
    Dispatch(this, [this] { Event_Resized(); });
}

void Window::FrameCloseRequested() {
    // A window without a close box cannot be closed by the user.
    if (!closeButton_) return;
    // The frame already refused the toolkit's close, so the window goes away only through Close.
    Dispatch(this, [this] { Close(); });
}

void Window::FrameDropped(DragItem& item) {
    // The action passed to Event_DropObject is always 0.
    Dispatch(this, [&] { Event_DropObject(item, 0); });
}

int OpenWindowCount() {
    return static_cast<int>(OpenWindows().size());
}

void QuitIfNoWindowIsOpen() {
    auto app = CurrentApplication();
    // With no application registered, nothing quits.
    if (app && app->AutoQuit() && OpenWindows().empty()) Quit(0);
}

void CloseEveryWindow() {
    // The list is copied because each Close removes its window from it; windows close newest
    // first.
    const std::vector<std::shared_ptr<Window>> open = OpenWindows();
    for (auto window = open.rbegin(); window != open.rend(); ++window)
        Dispatch(window->get(), [&] { (*window)->Close(); });
}

void ReleaseWindows() {
    ReleaseRegistry();
    // Clearing the list drops its shared references, so windows not held elsewhere are destroyed
    // here.
    OpenWindows().clear();
}

} // namespace fw
