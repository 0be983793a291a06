#pragma once
// A list of rows with text cells. Columns may be hidden (width 0) and widths
// given in percent of the list's width. Only selecting from code runs Change;
// adding and removing rows runs nothing. Cells are shown as ShownText.
#include "framework/Control.h"
#include "framework/MenuItem.h"

#include <QTreeWidget>
#include <functional>

namespace fw {

class Listbox : public QTreeWidget, public RectControl {
    Q_OBJECT
  public:
    Listbox();
    QWidget* Widget() override { return this; }

    void SetColumnCount(int count);
    int ColumnCount() const { return columnCount(); }
    // Widths separated by ",": pixels, or a number followed by "%".
    void SetColumnWidths(const QString& widths);
    int ColumnWidth(int column) const { return columnWidth(column); }
    void SetHasHeading(bool heading) { setHeaderHidden(!heading); }

    void AddRow(const QString& text);
    void RemoveRow(int row);
    void DeleteAllRows();
    int ListCount() const { return topLevelItemCount(); }
    QString List(int row) const { return Cell(row, 0); }
    QString Cell(int row, int column) const;
    void SetCell(int row, int column, const QString& text);
    int ListIndex() const { return listIndex_; }
    void SetListIndex(int index);
    // The selected row's first cell.
    QString Text() const;

    std::function<void()> Change;
    std::function<void()> DoubleClick;
    std::function<bool(MenuItem& base, int x, int y)> ConstructContextualMenu;
    std::function<bool(MenuItem& item)> ContextualMenuAction;

  protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void ApplyColumnWidths();
    void ShowSelection();
    QTreeWidgetItem* RowItem(int row) const;
    QString widths_;
    int listIndex_ = -1;
    bool updating_ = false;
};

} // namespace fw
