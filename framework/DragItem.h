#pragma once
// The items of a drop, walked from the first with NextItem.
#include "framework/FolderItem.h"

#include <QString>
#include <vector>

namespace fw {

class DragItem {
  public:
    struct Entry {
        FolderItemPtr file;
        QString text;
    };
    explicit DragItem(std::vector<Entry> entries) : entries_(std::move(entries)) {}

    bool FolderItemAvailable() const { return Current() && Current()->file != nullptr; }
    FolderItemPtr FolderItem() const { return Current() ? Current()->file : nullptr; }
    QString Text() const { return Current() ? Current()->text : QString(); }
    // Moves to the next item; false when there is none.
    bool NextItem() { return ++index_ < entries_.size(); }

  private:
    const Entry* Current() const { return index_ < entries_.size() ? &entries_[index_] : nullptr; }
    std::vector<Entry> entries_;
    size_t index_ = 0;
};

} // namespace fw
