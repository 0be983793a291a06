/*
 * Builds a flat, single-selection list on a tree widget and keeps the selected row in listIndex_,
 * apart from the widget's own selection. A selection by the user updates it and raises Change.
 * Code sets it and then copies it into the widget through ShowSelection, with updating_ set so
 * that the widget's signal is ignored. Column widths are parsed again from widths_ whenever the
 * column count, the width spec or the size changes.
 */
#include "framework/Listbox.h"

#include "framework/ColonForm.h"
#include "framework/Exceptions.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QStyledItemDelegate>

namespace fw {

namespace {

// Shows the cells' texts as a user reads them; the cells keep them as set.
class ShownTextDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString displayText(const QVariant& value, const QLocale& locale) const override {
        return ShownText(QStyledItemDelegate::displayText(value, locale));
    }
};

} // namespace

Listbox::Listbox() {
    setRootIsDecorated(false);
    setHeaderHidden(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setDragEnabled(false);
    setItemsExpandable(false);
    header()->setSectionResizeMode(QHeaderView::Fixed);
    header()->setStretchLastSection(false);
    setItemDelegate(new ShownTextDelegate(this));
    // The signal also fires while code changes the selection, so updating_ skips those cases;
    // comparing with listIndex_ raises Change only for a new row.
    connect(this, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (updating_) return;
        const auto selected = selectedItems();
        const int index = selected.isEmpty() ? -1 : indexOfTopLevelItem(selected.first());
        if (index == listIndex_) return;
        listIndex_ = index;
        Raise([this] {
            if (Change) Change();
        });
    });
}

void Listbox::SetColumnCount(int count) {
    setColumnCount(count);
    ApplyColumnWidths();
}

void Listbox::SetColumnWidths(const QString& widths) {
    widths_ = widths;
    ApplyColumnWidths();
}

void Listbox::ApplyColumnWidths() {
    const QStringList parts = widths_.split(',', Qt::SkipEmptyParts);
    // Before the viewport has a width, the control's Width is used.
    const int available = viewport()->width() > 0 ? viewport()->width() : Width();
    for (int column = 0; column < columnCount(); ++column) {
        if (column >= parts.size()) {
            setColumnHidden(column, false);
            // Columns past the spec are shown. Only when there is no spec at all are their widths
            // set, split evenly: 300 pixels over 3 columns gives 100 each.
            if (parts.isEmpty()) setColumnWidth(column, available / std::max(1, columnCount()));
            continue;
        }
        const QString part = parts[column].trimmed();
        // For example, "50%,0,80" in 400 pixels gives column 0 a width of 200, hides column 1 and
        // gives column 2 a width of 80; an unreadable part reads as 0 and hides its column.
        const int width =
            part.endsWith('%') ? available * part.chopped(1).toInt() / 100 : part.toInt();
        setColumnHidden(column, width == 0);
        if (width > 0) setColumnWidth(column, width);
    }
}

void Listbox::resizeEvent(QResizeEvent* event) {
    QTreeWidget::resizeEvent(event);
    ApplyColumnWidths();
}

QTreeWidgetItem* Listbox::RowItem(int row) const {
    // A negative row is refused here, and a row past the end gets null from topLevelItem, so both
    // throw.
    QTreeWidgetItem* item = row >= 0 ? topLevelItem(row) : nullptr;
    if (!item) throw OutOfBoundsException();
    return item;
}

void Listbox::ShowSelection() {
    updating_ = true;
    clearSelection();
    if (QTreeWidgetItem* item = listIndex_ >= 0 ? topLevelItem(listIndex_) : nullptr) {
        setCurrentItem(item);
        item->setSelected(true);
    }
    updating_ = false;
}

void Listbox::AddRow(const QString& text) {
    // ShowSelection then applies listIndex_ to the widget again.
    updating_ = true;
    auto* item = new QTreeWidgetItem(this);
    item->setText(0, text);
    updating_ = false;
    ShowSelection();
}

void Listbox::RemoveRow(int row) {
    QTreeWidgetItem* item = RowItem(row);
    // The stored index follows its row: removing that row clears the index, and removing a row
    // above shifts it, so 3 becomes 2 when row 1 goes.
    if (row == listIndex_)
        listIndex_ = -1;
    else if (row < listIndex_)
        --listIndex_;
    updating_ = true;
    delete item;
    updating_ = false;
    ShowSelection();
}

void Listbox::DeleteAllRows() {
    updating_ = true;
    clear();
    listIndex_ = -1;
    updating_ = false;
}

QString Listbox::Cell(int row, int column) const {
    if (column < 0 || column >= columnCount()) throw OutOfBoundsException();
    return RowItem(row)->text(column);
}

void Listbox::SetCell(int row, int column, const QString& text) {
    if (column < 0 || column >= columnCount()) throw OutOfBoundsException();
    RowItem(row)->setText(column, text);
}

void Listbox::SetListIndex(int index) {
    // Any out-of-range index, such as 3 in a 3-row list, means no selection; setting the current
    // value again raises nothing.
    if (index < 0 || index >= ListCount()) index = -1;
    if (index == listIndex_) return;
    listIndex_ = index;
    ShowSelection();
    if (Change) Change();
}

QString Listbox::Text() const {
    return listIndex_ >= 0 ? Cell(listIndex_, 0) : QString();
}

void Listbox::mouseDoubleClickEvent(QMouseEvent* event) {
    QTreeWidget::mouseDoubleClickEvent(event);
    Raise([this] {
        if (DoubleClick) DoubleClick();
    });
}

void Listbox::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
    // The handler fills the empty base; if it adds nothing, ShowContextualMenu returns null and no
    // action runs.
    MenuItem base;
    const QPoint at = event->pos();
    Raise([&] {
        if (ConstructContextualMenu) ConstructContextualMenu(base, at.x(), at.y());
    });
    MenuItem* chosen = ShowContextualMenu(base, event->globalPos());
    if (!chosen) return;
    Raise([&] {
        if (ContextualMenuAction) ContextualMenuAction(*chosen);
    });
}

} // namespace fw
