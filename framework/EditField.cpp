/*
 * Keeps the text of record in text_ and shows it through one toolkit editor at a time, a QLineEdit
 * or a QPlainTextEdit, swapped by SetMultiLine. User edits flow back into text_ through the
 * editor's signal; text from code goes through ShowText, which sets showing_ so the multi-line
 * editor's change signal is ignored meanwhile. A read-only field, or a one-line field holding a
 * path, shows ColonInName as ':'.
 */
#include "framework/EditField.h"

#include "framework/ColonForm.h"

#include <QContextMenuEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace fw {

EditField::EditField() {
    setFocusPolicy(Qt::StrongFocus);
    SetMultiLine(false);
}

QWidget* EditField::Editor() const {
    return multi_ ? static_cast<QWidget*>(multi_) : static_cast<QWidget*>(line_);
}

void EditField::SetMultiLine(bool multiLine) {
    // The Editor() test lets the first call build an editor although no multi-line editor matches
    // false; the constructor relies on this.
    if (multiLine == MultiLine() && Editor()) return;
    // The old editor goes with its connections; text_ survives and ShowText puts it into the new
    // one.
    delete line_;
    delete multi_;
    line_ = nullptr;
    multi_ = nullptr;
    if (multiLine) {
        multi_ = new QPlainTextEdit(this);
        multi_->setTabChangesFocus(true);
        multi_->setReadOnly(readOnly_);
        connect(multi_, &QPlainTextEdit::textChanged, this, [this] {
            // Keeps text set from code, with its \r\n breaks, from being replaced by the editor's
            // converted text.
            if (!showing_) text_ = multi_->toPlainText();
        });
    } else {
        line_ = new QLineEdit(this);
        line_->setReadOnly(readOnly_);
        // textEdited fires only for user edits, not for setText, so no showing_ guard is needed; a
        // ':' typed into a path field is stored as ColonInName.
        connect(line_, &QLineEdit::textEdited, this,
                [this](const QString& text) { text_ = holdsPath_ ? ColonFormName(text) : text; });
    }
    Editor()->installEventFilter(this);
    // The viewport gets a QPlainTextEdit's mouse events, so context clicks there are filtered too.
    if (multi_) multi_->viewport()->installEventFilter(this);
    setFocusProxy(Editor());
    Editor()->setGeometry(rect());
    Editor()->show();
    ShowText();
}

void EditField::SetText(const QString& text) {
    text_ = text;
    ShowText();
}

void EditField::ShowText() {
    showing_ = true;
    if (multi_) {
        // Any break shows as \n, so "a\r\nb\rc" shows on three lines while text_ keeps its breaks.
        multi_->setPlainText(
            (readOnly_ ? ShownText(text_) : text_).replace("\r\n", "\n").replace('\r', '\n'));
    } else {
        line_->setText(holdsPath_ || readOnly_ ? ShownText(text_) : text_);
        line_->setCursorPosition(0);
    }
    showing_ = false;
}

void EditField::SetHoldsPath(bool holdsPath) {
    holdsPath_ = holdsPath;
    ShowText();
}

void EditField::SetReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    if (multi_) multi_->setReadOnly(readOnly);
    if (line_) line_->setReadOnly(readOnly);
    ShowText();
}

void EditField::SetScrollbarVertical(bool shown) {
    if (multi_)
        multi_->setVerticalScrollBarPolicy(shown ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void EditField::SetScrollbarHorizontal(bool shown) {
    if (!multi_) return;
    multi_->setHorizontalScrollBarPolicy(shown ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    multi_->setLineWrapMode(shown ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
}

void EditField::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (QWidget* editor = Editor()) editor->setGeometry(rect());
}

void EditField::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    if (QWidget* editor = Editor()) editor->setFocus();
}

bool EditField::eventFilter(QObject* watched, QEvent* event) {
    // Without ConstructContextualMenu the event passes on and the editor's own menu shows.
    if (event->type() != QEvent::ContextMenu || !ConstructContextualMenu)
        return QWidget::eventFilter(watched, event);
    auto* click = static_cast<QContextMenuEvent*>(event);
    ContextClick(mapFromGlobal(click->globalPos()), click->globalPos());
    return true;
}

void EditField::ContextClick(QPoint at, QPoint globalAt) {
    MenuItem base;
    Raise([&] { ConstructContextualMenu(base, at.x(), at.y()); });
    MenuItem* chosen = ShowContextualMenu(base, globalAt);
    // No chosen item means ContextualMenuAction is not run.
    if (!chosen) return;
    Raise([&] {
        if (ContextualMenuAction) ContextualMenuAction(*chosen);
    });
}

} // namespace fw
