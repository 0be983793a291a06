// The rules every change handler relies on: a setting from code runs the
// handler at once, the same value runs nothing, an index outside the rows
// selects nothing, emptying leaves no selection; a field set from code shows
// the beginning of its text.
#include "framework/CheckBox.h"
#include "framework/ChoiceBox.h"
#include "framework/EditField.h"
#include "framework/Exceptions.h"
#include "framework/Listbox.h"
#include "framework/Slider.h"
#include "support/QtPrinters.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QtTest/QTest>
#include <functional>
#include <gtest/gtest.h>

TEST(ChangeHandlerRules, PopupMenu) {
    fw::PopupMenu popup;
    // The count traces every step: 1 for index 1, none for 1 again, 2 when index 7 clears the
    // selection, 3 for index 0, and none for emptying.
    int runs = 0;
    popup.Change = [&] { ++runs; };
    popup.AddRow("Low");
    popup.AddRow("Medium");
    EXPECT_EQ(popup.ListIndex(), -1) << "adding rows keeps the selection";
    popup.SetListIndex(1);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(popup.Text(), "Medium");
    popup.SetListIndex(1);
    EXPECT_EQ(runs, 1) << "the same index runs nothing";
    popup.AddRow("High");
    EXPECT_EQ(popup.ListIndex(), 1);
    popup.SetListIndex(7);
    EXPECT_EQ(popup.ListIndex(), -1);
    popup.SetListIndex(0);
    popup.DeleteAllRows();
    EXPECT_EQ(popup.ListIndex(), -1);
    EXPECT_EQ(runs, 3) << "emptying runs nothing";
}

TEST(ChangeHandlerRules, ComboBoxKeepsItsTextWhenNothingIsSelected) {
    fw::ComboBox combo;
    int runs = 0;
    combo.Change = [&] { ++runs; };
    // Text set before any row exists is kept while rows are added.
    combo.SetText("typed");
    combo.AddRow("96k");
    combo.AddRow("192k");
    EXPECT_EQ(combo.Text(), "typed");
    combo.SetListIndex(1);
    EXPECT_EQ(combo.Text(), "192k");
    EXPECT_EQ(runs, 1);
    combo.SetText("128k");
    // SetText leaves the selected index at 1, so the index and the shown text can disagree.
    EXPECT_EQ(combo.ListIndex(), 1);
    EXPECT_EQ(runs, 1) << "setting the text runs nothing";
    combo.DeleteAllRows();
    EXPECT_EQ(combo.ListIndex(), -1);
    EXPECT_EQ(combo.Text(), "128k");
    combo.SetListIndex(5);
    EXPECT_EQ(combo.Text(), "128k") << "an index outside the rows keeps the text";
    EXPECT_EQ(runs, 1);
}

TEST(ChangeHandlerRules, SelectingTheSelectedRowAgainPutsItsTextBack) {
    fw::ComboBox combo;
    int runs = 0;
    combo.Change = [&] { ++runs; };
    combo.AddRow("96k");
    combo.AddRow("192k");
    combo.SetListIndex(1);
    // Typing replaces the shown text but not the index. The next SetListIndex(1) is therefore no
    // change for the handler, yet it still restores the row's text.
    combo.lineEdit()->selectAll();
    QTest::keyClicks(combo.lineEdit(), "300k");
    EXPECT_EQ(combo.Text(), "300k");
    EXPECT_EQ(combo.ListIndex(), 1);
    combo.SetListIndex(1);
    EXPECT_EQ(combo.Text(), "192k");
    EXPECT_EQ(runs, 1) << "the handler runs only for a change";
}

// The field scrolls to its cursor: at 0 it shows the text's beginning.
TEST(ChangeHandlerRules, ATextSetFromCodeShowsItsBeginning) {
    const QString text = "libopencore_amrnb and a good deal more";
    fw::ComboBox combo;
    combo.resize(80, 28);
    // The steps run in this order on one combo, and each must leave text in the field. AddRow and
    // DeleteAllRows keep what SetText put there, the SetListIndex step adds text as the only row,
    // and both the outside index and the user's pick leave it selected. The cursor is moved to 3
    // before each step so that a reset to 0 is seen.
    const std::pair<const char*, std::function<void()>> settings[] = {
        {"SetText", [&] { combo.SetText(text); }},
        {"AddRow", [&] { combo.AddRow("8000"); }},
        {"DeleteAllRows", [&] { combo.DeleteAllRows(); }},
        {"SetListIndex",
         [&] {
             combo.AddRow(text);
             combo.SetListIndex(0);
         }},
        {"SetListIndex outside", [&] { combo.SetListIndex(5); }},
        {"a row the user picks",
         [&] {
             combo.showPopup();
             QAbstractItemView* list = combo.view();
             const QRect row = list->visualRect(list->model()->index(0, 0));
             QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
         }},
    };
    for (const auto& [name, set] : settings) {
        combo.lineEdit()->setCursorPosition(3);
        set();
        EXPECT_EQ(combo.lineEdit()->cursorPosition(), 0) << name;
        EXPECT_EQ(combo.Text(), text) << name;
    }

    // The combo is only 80 wide, yet its open list is expected to be at least as wide as its
    // widest row's hint.
    combo.showPopup();
    EXPECT_GE(combo.view()->viewport()->width(), combo.view()->sizeHintForColumn(0))
        << "the list is wide enough for its rows";
    combo.hidePopup();

    fw::EditField field;
    field.SetText(text);
    EXPECT_EQ(static_cast<QLineEdit*>(field.Editor())->cursorPosition(), 0);
}

TEST(ChangeHandlerRules, CheckBoxSliderAndListbox) {
    fw::CheckBox check;
    int actions = 0;
    check.Action = [&] { ++actions; };
    // The second SetValue(true) repeats the value and runs no Action.
    check.SetValue(true);
    check.SetValue(true);
    EXPECT_EQ(actions, 1);

    fw::Slider slider;
    int changes = 0;
    slider.ValueChanged = [&] { ++changes; };
    // The slider counts -1 as a change, but not the repeated -1 or SetMaximum. 4 above the maximum
    // 3 is a change, making 2 in all.
    slider.SetValue(-1);
    EXPECT_EQ(slider.Value(), -1) << "a value below the minimum is kept";
    slider.SetValue(-1);
    slider.SetMaximum(3);
    slider.SetValue(4);
    EXPECT_EQ(slider.Value(), 4);
    EXPECT_EQ(changes, 2);

    fw::Listbox list;
    list.SetColumnCount(2);
    int listChanges = 0;
    list.Change = [&] { ++listChanges; };
    list.AddRow("a");
    list.AddRow("b");
    list.SetListIndex(1);
    list.SetCell(1, 1, "x");
    EXPECT_EQ(list.Cell(1, 1), "x");
    // Removing the row above the selection moves it from 1 to 0, and removing the selected row
    // clears it. Neither runs Change; only SetListIndex(1) counted.
    list.RemoveRow(0);
    EXPECT_EQ(list.ListIndex(), 0) << "the selected row keeps its selection";
    list.RemoveRow(0);
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_EQ(listChanges, 1);
    // On the now empty list, any cell access throws.
    EXPECT_THROW(list.Cell(0, 0), fw::OutOfBoundsException);
}
