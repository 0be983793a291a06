#pragma once
// Menu items with a name and a text; a contextual menu is the items appended
// to an empty base item.
#include <QPoint>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace fw {

class MenuItem {
  public:
    MenuItem() = default;
    MenuItem(const QString& name, const QString& text) : name_(name), text_(text) {}

    QString Name() const { return name_; }
    void SetName(const QString& name) { name_ = name; }
    QString Text() const { return text_; }
    void SetText(const QString& text) { text_ = text; }

    void Append(std::shared_ptr<MenuItem> item) { items_.push_back(std::move(item)); }
    int Count() const { return static_cast<int>(items_.size()); }
    MenuItem* Item(int index) const;

  private:
    QString name_, text_;
    std::vector<std::shared_ptr<MenuItem>> items_;
};

// Shows base's items as a menu at a screen position; the chosen item, or nil.
MenuItem* ShowContextualMenu(const MenuItem& base, QPoint globalPosition);
// Tests choose from the menu instead of the user.
void SetContextualMenuResponder(std::function<MenuItem*(const MenuItem& base)> responder);

} // namespace fw
