/*
 * Turns a base item's children into a popup menu and maps the chosen action back to its child
 * through the index stored in the action's data. A responder set by SetContextualMenuResponder
 * replaces the popup.
 */
#include "framework/MenuItem.h"

#include <QAction>
#include <QMenu>

namespace fw {

namespace {
std::function<MenuItem*(const MenuItem&)> menuResponder;
} // namespace

MenuItem* MenuItem::Item(int index) const {
    return index >= 0 && index < Count() ? items_[index].get() : nullptr;
}

MenuItem* ShowContextualMenu(const MenuItem& base, QPoint globalPosition) {
    // An empty base shows nothing and asks no responder.
    if (base.Count() == 0) return nullptr;
    if (menuResponder) return menuResponder(base);
    QMenu menu;
    for (int i = 0; i < base.Count(); ++i)
        menu.addAction(base.Item(i)->Text())->setData(i);
    QAction* chosen = menu.exec(globalPosition);
    return chosen ? base.Item(chosen->data().toInt()) : nullptr;
}

void SetContextualMenuResponder(std::function<MenuItem*(const MenuItem&)> responder) {
    menuResponder = std::move(responder);
}

} // namespace fw
