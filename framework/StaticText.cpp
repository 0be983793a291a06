/*
 * A text label that keeps the text as set apart from the text it shows. MouseDown, when installed,
 * gets each press through Raise; without it the label lets clicks pass.
 */
#include "framework/StaticText.h"

#include "framework/ColonForm.h"

#include <QMouseEvent>

namespace fw {

StaticText::StaticText() {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void StaticText::SetText(const QString& text) {
    text_ = text;
    // Carriage returns become line feeds, so text with either line ending breaks into lines.
    setText(ShownText(text).replace('\r', '\n'));
}

void StaticText::SetTextAlign(TextAlign align) {
    Qt::Alignment horizontal = Qt::AlignLeft;
    if (align == TextAlign::Center) horizontal = Qt::AlignHCenter;
    if (align == TextAlign::Right) horizontal = Qt::AlignRight;
    setAlignment(horizontal | Qt::AlignTop);
}

void StaticText::HandlersInstalled() {
    setAttribute(Qt::WA_TransparentForMouseEvents, !MouseDown);
}

void StaticText::mousePressEvent(QMouseEvent* event) {
    QLabel::mousePressEvent(event);
    const QPoint at = event->position().toPoint();
    Raise([&] {
        if (MouseDown) MouseDown(at.x(), at.y());
    });
}

} // namespace fw
