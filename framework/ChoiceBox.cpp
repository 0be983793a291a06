#include "framework/ChoiceBox.h"

#include "framework/TextStyle.h"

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
        if (index == listIndex_) return;
        listIndex_ = index;
        Raise([this] {
            if (Change) Change();
        });
    });
}

void ChoiceBox::ShowSelection() {
    const QSignalBlocker blocker(this);
    const QString text = isEditable() ? lineEdit()->text() : QString();
    setCurrentIndex(listIndex_);
    if (isEditable() && listIndex_ < 0) lineEdit()->setText(text);
}

void ChoiceBox::AddRow(const QString& text) {
    {
        const QSignalBlocker blocker(this);
        const QString kept = isEditable() ? lineEdit()->text() : QString();
        addItem(text);
        if (isEditable()) lineEdit()->setText(kept);
    }
    ShowSelection();
}

void ChoiceBox::DeleteAllRows() {
    const QSignalBlocker blocker(this);
    const QString kept = isEditable() ? lineEdit()->text() : QString();
    clear();
    listIndex_ = -1;
    if (isEditable()) lineEdit()->setText(kept);
}

QString ChoiceBox::List(int row) const {
    return row >= 0 && row < count() ? itemText(row) : QString();
}

void ChoiceBox::SetListIndex(int index) {
    if (index < 0 || index >= count()) index = -1;
    if (index == listIndex_) return;
    listIndex_ = index;
    ShowSelection();
    if (isEditable() && index >= 0) {
        const QSignalBlocker blocker(this);
        lineEdit()->setText(itemText(index));
    }
    if (Change) Change();
}

void ChoiceBox::SetBold(bool bold) {
    ApplyBold(this, bold);
}

QString ComboBox::Text() const {
    return lineEdit()->text();
}

void ComboBox::SetText(const QString& text) {
    const QSignalBlocker blocker(this);
    lineEdit()->setText(text);
}

} // namespace fw
