#pragma once
// The rows and selection shared by popup menus and combo boxes. Selecting from
// code runs Change at once, and only when the selection changes (a combo box
// takes the row's text in either case); an index outside the rows selects
// nothing; adding rows keeps the selection; emptying leaves none and runs
// nothing. A text set from code shows from its beginning.
#include "framework/Control.h"

#include <QComboBox>
#include <functional>

namespace fw {

class ChoiceBox : public QComboBox, public RectControl {
    Q_OBJECT
  public:
    QWidget* Widget() override { return this; }
    void showPopup() override;

    void AddRow(const QString& text);
    void DeleteAllRows();
    int ListCount() const { return count(); }
    QString List(int row) const;
    int ListIndex() const { return listIndex_; }
    void SetListIndex(int index);
    bool Bold() const { return font().bold(); }
    void SetBold(bool bold);

    std::function<void()> Change;

  protected:
    explicit ChoiceBox(bool editable);
    // Shows the selection in the toolkit widget without running anything.
    void ShowSelection();
    // Puts a text into the field, showing its beginning.
    void ShowText(const QString& text);

  private:
    int listIndex_ = -1;
};

class PopupMenu : public ChoiceBox {
    Q_OBJECT
  public:
    PopupMenu() : ChoiceBox(false) {}
    // The selected row's text; empty without a selection.
    QString Text() const { return List(ListIndex()); }
};

class ComboBox : public ChoiceBox {
    Q_OBJECT
  public:
    ComboBox() : ChoiceBox(true) {}
    // The field's text: a selected row's text, or any text set or typed.
    QString Text() const;
    void SetText(const QString& text);
};

} // namespace fw
