/*
 * Checks how controls show a path whose name holds ColonInName. A list, a label and a read-only
 * multi-line field display ':' in its place, while Text or List still return the text as set. A
 * field marked as holding a path turns a typed ':' back into ColonInName.
 */
#include "framework/ColonForm.h"
#include "framework/EditField.h"
#include "framework/Listbox.h"
#include "framework/StaticText.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyledItemDelegate>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace fw;

namespace {
const QString kept = "/Volumes/Root/tmp/12" + QString(ColonInName) + "30.wav";
const QString shown = "/Volumes/Root/tmp/12:30.wav";
} // namespace

TEST(ColonForm, ControlsShowTheColonAndKeepTheTextAsSet) {
    Listbox list;
    list.SetColumnCount(1);
    list.AddRow(kept);
    const auto* delegate = qobject_cast<QStyledItemDelegate*>(list.itemDelegate());
    EXPECT_EQ(delegate->displayText(list.model()->index(0, 0).data(), QLocale()), shown);
    EXPECT_EQ(list.List(0), kept);

    StaticText label;
    label.SetText(kept);
    EXPECT_EQ(label.text(), shown);
    EXPECT_EQ(label.Text(), kept);

    EditField log;
    log.SetMultiLine(true);
    log.SetReadOnly(true);
    log.SetText(kept);
    EXPECT_EQ(static_cast<QPlainTextEdit*>(log.Editor())->toPlainText(), shown);
    EXPECT_EQ(log.Text(), kept);

    EditField plain;
    plain.SetText(kept);
    EXPECT_EQ(static_cast<QLineEdit*>(plain.Editor())->text(), kept)
        << "an editable field that holds no path shows its text as it is";
}

TEST(ColonForm, AFieldHoldingAPathTakesATypedColonAsPartOfAName) {
    EditField field;
    // With SetHoldsPath the editor shows ':' for ColonInName, and every ':' typed is stored as
    // ColonInName, so typing the whole shown path gives back kept.
    field.SetHoldsPath(true);
    field.SetText("/Volumes/Root/tmp/12" + QString(ColonInName));
    auto* editor = static_cast<QLineEdit*>(field.Editor());
    EXPECT_EQ(editor->text(), "/Volumes/Root/tmp/12:");
    QTest::keyClick(editor, Qt::Key_End);
    QTest::keyClicks(editor, "30.wav");
    EXPECT_EQ(field.Text(), kept);
    editor->clear();
    QTest::keyClicks(editor, shown);
    EXPECT_EQ(field.Text(), kept);
}
