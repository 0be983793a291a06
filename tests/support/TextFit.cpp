/*
 * Walks a window's controls and measures each text that a rectangular control shows, using the
 * widget's font metrics, against the room its style leaves for that text, collecting one message
 * for each text that overflows. The widget's kind decides how the room is found: label contents
 * less margin and indent, the style's contents rect for buttons, the edit field for combo boxes,
 * section widths for tree headings, and the line edit's text area for a widget whose direct child
 * is a line edit.
 */
#include "support/TextFit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <QTreeView>

namespace {

// A line edit keeps this much room on each side of its text, and one pixel
// for the cursor behind it.
constexpr int kLineEditMargin = 2;
constexpr int kCursorWidth = 1;

// Carries the control being checked and the shared list that Check appends to, so each room helper
// only has to work out a rectangle.
struct Fit {
    const fw::RectControl* control;
    QStringList* misfits;

    void Check(const QString& text, const QFontMetrics& metrics, const QRect& room) const {
        if (text.isEmpty()) return;
        // Mnemonic '&' markers are drawn as underlines and not counted, and tabs are expanded; the
        // text fits only if both its width and its height fit.
        const QSize needs = metrics.size(Qt::TextShowMnemonic | Qt::TextExpandTabs, text);
        if (needs.width() <= room.width() && needs.height() <= room.height()) return;
        *misfits << QString("%1: \"%2\" needs %3x%4, has %5x%6")
                        .arg(control->Name(), text)
                        .arg(needs.width())
                        .arg(needs.height())
                        .arg(room.width())
                        .arg(room.height());
    }
};

QRect LabelRoom(const QLabel& label) {
    const int margin = label.margin();
    QRect room = label.contentsRect().adjusted(margin, margin, -margin, -margin);
    // Only a positive indent narrows the room, and only on the left.
    if (label.indent() > 0) room.adjust(label.indent(), 0, 0, 0);
    return room;
}

QRect ButtonRoom(QAbstractButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    if (auto* push = qobject_cast<QPushButton*>(&button)) {
        // The option carries the button's default and flat features, so the style works out the
        // contents rect for the button as it is.
        if (push->isDefault()) option.features |= QStyleOptionButton::DefaultButton;
        if (push->isFlat()) option.features |= QStyleOptionButton::Flat;
        return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    }
    // Any other button, check boxes included, gets the check box contents rect.
    return button.style()->subElementRect(QStyle::SE_CheckBoxContents, &option, &button);
}

// The text area of a line edit of the given size, as it paints itself.
QRect LineEditRoom(QLineEdit& edit, const QRect& rect, bool framed) {
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.rect = rect;
    option.lineWidth =
        framed ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
    const QRect contents =
        edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
    // A 100-pixel-wide contents rect leaves 100 − 2 − 2 − 1 = 95 pixels for the text.
    return contents.adjusted(kLineEditMargin, 0, -kLineEditMargin - kCursorWidth, 0);
}

QRect ComboRoom(QComboBox& combo) {
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.editable = combo.isEditable();
    option.frame = combo.hasFrame();
    const QRect field = combo.style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                      QStyle::SC_ComboBoxEditField, &combo);
    if (combo.isEditable())
        return LineEditRoom(*combo.lineEdit(), QRect(QPoint(), field.size()), false);
    return field.adjusted(1, 0, -1, 0); // the label keeps a pixel on each side
}

void CheckHeading(const Fit& fit, QTreeView& tree) {
    QHeaderView* header = tree.header();
    if (!header || tree.isHeaderHidden()) return;
    // Each heading loses the header margin on both sides; hidden and zero-width sections are
    // skipped.
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int section = 0; section < header->count(); ++section) {
        const int width = header->sectionSize(section);
        if (width == 0 || header->isSectionHidden(section)) continue;
        const QString text = tree.model()->headerData(section, Qt::Horizontal).toString();
        fit.Check(text, header->fontMetrics(), QRect(0, 0, width - 2 * margin, header->height()));
    }
}

void CheckControl(const Fit& fit, QWidget* widget) {
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        fit.Check(label->text(), label->fontMetrics(), LabelRoom(*label));
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        fit.Check(button->text(), button->fontMetrics(), ButtonRoom(*button));
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        const QRect room = ComboRoom(*combo);
        for (int row = 0; row < combo->count(); ++row)
            fit.Check(combo->itemText(row), combo->fontMetrics(), room);
    } else if (auto* tree = qobject_cast<QTreeView*>(widget)) {
        CheckHeading(fit, *tree);
    } else if (auto* edit = widget->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly)) {
        // A one-line field.
        fit.Check(edit->text(), edit->fontMetrics(),
                  LineEditRoom(*edit, widget->rect(), edit->hasFrame()));
    }
}

} // namespace

QStringList TextsThatDoNotFit(const fw::Window& window) {
    QStringList misfits;
    for (fw::Control* control : window.Controls()) {
        auto* rect = dynamic_cast<fw::RectControl*>(control);
        if (!rect) continue;
        CheckControl(Fit{rect, &misfits}, rect->Widget());
    }
    return misfits;
}
