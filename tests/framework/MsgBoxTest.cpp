/*
 * Checks fw::MsgBox against a real QMessageBox. WhenModalShows registers a handler that inspects
 * the box once it is shown modally and then clicks a button. MsgBox's return value is compared
 * with the answer that button stands for. A responder set through SetMsgBoxResponder answers in
 * place of the box and is cleared at the end of its test, so that later tests get the real box
 * again.
 */
#include "framework/MsgBox.h"
#include "framework/Text.h"
#include "support/Modal.h"
#include "support/QtPrinters.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <gtest/gtest.h>

TEST(MsgBox, TheQuestionOffersYesAndNoAndAnswersSixOrSeven) {
    // Each pass clicks one button. The button is init-captured by copy because a structured
    // binding cannot be captured by name before C++20.
    for (auto [button, answer] : {std::pair{QMessageBox::Yes, 6}, std::pair{QMessageBox::No, 7}}) {
        QString text, title;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        int buttons = 0;
        WhenModalShows<QMessageBox>([&, button = button](QMessageBox& box) {
            text = box.text();
            title = box.windowTitle();
            icon = box.icon();
            buttons = box.buttons().size();
            box.button(button)->click();
        });
        // Button code 36 with an empty title must give a two-button question. Chr(13) in the text
        // must arrive in the box as a line break.
        EXPECT_EQ(fw::MsgBox("Overwrite?" + fw::Chr(13) + "-> x", 36, ""), answer);
        EXPECT_EQ(text, "Overwrite?\n-> x") << "character 13 breaks the line";
        EXPECT_EQ(title, "");
        EXPECT_EQ(icon, QMessageBox::Question);
        EXPECT_EQ(buttons, 2);
    }
}

TEST(MsgBox, APlainMessageHasOnlyOKAndAnswersOne) {
    QList<QAbstractButton*> shown;
    WhenModalShows<QMessageBox>([&](QMessageBox& box) {
        shown = box.buttons();
        box.button(QMessageBox::Ok)->click();
    });
    EXPECT_EQ(fw::MsgBox("Done"), 1);
    EXPECT_EQ(shown.size(), 1);

    // reject() closes the box without pressing a button, and MsgBox still reports 1.
    WhenModalShows<QMessageBox>([](QMessageBox& box) { box.reject(); });
    EXPECT_EQ(fw::MsgBox("Closed"), 1) << "closing the box is OK";
}

TEST(MsgBox, AResponderGetsTheTextAsGivenAndAnswers) {
    QStringList texts;
    // The responder sees the text before Chr(13) is turned into a line break, so "a\rb" reaches it
    // unchanged.
    fw::SetMsgBoxResponder([&](const QString& text, int buttons, const QString&) {
        texts << text;
        return buttons == 36 ? 7 : 1;
    });
    EXPECT_EQ(fw::MsgBox("a" + fw::Chr(13) + "b"), 1);
    EXPECT_EQ(fw::MsgBox("q", 36, ""), 7);
    EXPECT_EQ(texts, QStringList({"a\rb", "q"}));
    fw::SetMsgBoxResponder(nullptr);
}

TEST(MsgBox, StandsOverTheModalDialogJustShown) {
    QWidget document, dialog;
    document.show();
    document.activateWindow();
    dialog.setWindowModality(Qt::ApplicationModal);
    // The dialog is shown after the document was activated, so it is visible and application-modal
    // but not yet the active window; MsgBox must still choose it as the box's parent.
    dialog.show(); // not yet active
    QWidget* parent = nullptr;
    WhenModalShows<QMessageBox>([&](QMessageBox& box) {
        parent = box.parentWidget();
        box.button(QMessageBox::Ok)->click();
    });
    fw::MsgBox("File not readable.");
    EXPECT_EQ(parent, &dialog);
}
