/*
 * Turns each click into a Raise call that runs Action when one is set; bold and italic changes go
 * to the text-style helpers.
 */
#include "framework/PushButton.h"

#include "framework/TextStyle.h"

namespace fw {

PushButton::PushButton() {
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        Raise([this] {
            if (Action) Action();
        });
    });
}

void PushButton::SetBold(bool bold) {
    ApplyBold(this, bold);
}

void PushButton::SetItalic(bool italic) {
    ApplyItalic(this, italic);
}

} // namespace fw
