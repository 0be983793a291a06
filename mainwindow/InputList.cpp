#include "mainwindow/Window1.h"
#include "shell/App.h"

void ui::App::Event_OpenDocument(fw::FolderItemPtr) {}

namespace ui {

void Window1::lstIn_DoubleClick() {}

void Window1::lstIn_Change() {}

bool Window1::lstIn_ConstructContextualMenu(fw::MenuItem&, int, int) {
    return false;
}

bool Window1::lstIn_ContextualMenuAction(fw::MenuItem&) {
    return false;
}

void Window1::btnBrowserInput_Action() {}

void Window1::btnBrowseOutput_Action() {}

void Window1::btnMore_Action() {}

void Window1::btnAbout_Action() {}

void Window1::btnRemoveAll_Action() {}

void Window1::btnYouTibe_Action() {}

void Window1::Event_DropObject(fw::DragItem&, int) {}

} // namespace ui
