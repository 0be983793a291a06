/*
 * Implements the rows and selection of popup menus and combo boxes over QComboBox, keeping
 * listIndex_ as the selection of record. User picks arrive through activated and run Change only
 * for a new row; selections from code go through SetListIndex. Row edits block the widget's
 * signals and, for an editable box, put back the field's text where the toolkit would overwrite
 * it.
 */
#include "framework/ChoiceBox.h"

#include "framework/TextStyle.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QSignalBlocker>

namespace fw {

ChoiceBox::ChoiceBox(bool editable) {
    setEditable(editable);
    if (editable) {
        setCompleter(nullptr);
        setInsertPolicy(QComboBox::NoInsert);
    }
    connect(this, &QComboBox::activated, this, [this](int index) {
        // A row picked again from the list runs nothing.
        if (isEditable()) lineEdit()->setCursorPosition(0); // a picked row shows its beginning
        if (index == listIndex_) return;
        listIndex_ = index;
        Raise([this] {
            if (Change) Change();
        });
    });
}

void ChoiceBox::showPopup() {
    // The list is as wide as its widest row, also where the box is narrower.
    const int frame = view()->frameWidth() * 2;
    // The view's frame is counted on both sides, so the widest row is not cut.
    view()->setMinimumWidth(view()->sizeHintForColumn(0) + frame);
    QComboBox::showPopup();
}

void ChoiceBox::ShowSelection() {
    const QSignalBlocker blocker(this);
    const QString text = isEditable() ? lineEdit()->text() : QString();
    setCurrentIndex(listIndex_);
    // With no selection, the text read before is put back, so selecting nothing keeps what the
    // field showed.
    if (isEditable() && listIndex_ < 0) ShowText(text);
}

void ChoiceBox::ShowText(const QString& text) {
    const QSignalBlocker blocker(this);
    lineEdit()->setText(text);
    lineEdit()->setCursorPosition(0);
}

void ChoiceBox::AddRow(const QString& text) {
    {
        const QSignalBlocker blocker(this);
        const QString kept = isEditable() ? lineEdit()->text() : QString();
        addItem(text);
        if (isEditable()) ShowText(kept);
    }
    // Adding to an empty box can make the new row current in the widget; this puts the widget back
    // to listIndex_.
    ShowSelection();
}

void ChoiceBox::DeleteAllRows() {
    const QSignalBlocker blocker(this);
    const QString kept = isEditable() ? lineEdit()->text() : QString();
    clear();
    // Signals stay blocked and Change is not called, so emptying runs no handler.
    listIndex_ = -1;
    if (isEditable()) ShowText(kept);
}

QString ChoiceBox::List(int row) const {
    return row >= 0 && row < count() ? itemText(row) : QString();
}

void ChoiceBox::SetListIndex(int index) {
    // With 3 rows, SetListIndex(5) or SetListIndex(-2) both end as -1, no selection.
    if (index < 0 || index >= count()) index = -1;
    const bool changed = index != listIndex_;
    listIndex_ = index;
    if (changed) ShowSelection();
    // The row's text replaces a typed one also when the row was selected.
    if (isEditable() && index >= 0) ShowText(itemText(index));
    // Runs after the widget shows the row; SetListIndex(2) twice runs Change once.
    if (changed && Change) Change();
}

void ChoiceBox::SetBold(bool bold) {
    ApplyBold(this, bold);
}

QString ComboBox::Text() const {
    return lineEdit()->text();
}

void ComboBox::SetText(const QString& text) {
    ShowText(text);
}

} // namespace fw
