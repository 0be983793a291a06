#pragma once
// A text field of one line or several. Its text is kept exactly as set (line
// breaks included); what the user types replaces it.
#include "framework/Control.h"
#include "framework/MenuItem.h"

#include <QWidget>
#include <functional>

class QLineEdit;
class QPlainTextEdit;

namespace fw {

class EditField : public QWidget, public RectControl {
    Q_OBJECT
  public:
    EditField();
    QWidget* Widget() override { return this; }

    QString Text() const { return text_; }
    void SetText(const QString& text);
    void AppendText(const QString& text) { SetText(text_ + text); }
    bool MultiLine() const { return multi_ != nullptr; }
    void SetMultiLine(bool multiLine);
    void SetReadOnly(bool readOnly);
    // A one-line field that holds a path of the program's form shows
    // ColonInName as ":" and keeps a ":" the user types as ColonInName: in a
    // path separated by "/", a ":" is part of a name (ColonForm.h).
    void SetHoldsPath(bool holdsPath);
    void SetScrollbarVertical(bool shown);
    void SetScrollbarHorizontal(bool shown);

    // The toolkit editor, for tests that type into it.
    QWidget* Editor() const;

    // A contextual click: the handler fills the empty base menu; a menu
    // without items is not shown. Without a handler the editor's own menu shows.
    std::function<bool(MenuItem& base, int x, int y)> ConstructContextualMenu;
    std::function<bool(MenuItem& item)> ContextualMenuAction;

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void ContextClick(QPoint at, QPoint globalAt);
    void ShowText();
    QString text_;
    QLineEdit* line_ = nullptr;
    QPlainTextEdit* multi_ = nullptr;
    bool readOnly_ = false;
    bool holdsPath_ = false;
    bool showing_ = false;
};

} // namespace fw
