/*
 * A user click runs Action through Raise, while SetValue from code calls it directly; both only
 * when the state changes.
 */
#include "framework/CheckBox.h"

namespace fw {

CheckBox::CheckBox() {
    connect(this, &QCheckBox::clicked, this, [this](bool checked) {
        if (checked == value_) return;
        value_ = checked;
        Raise([this] {
            if (Action) Action();
        });
    });
}

void CheckBox::SetValue(bool value) {
    if (value == value_) return;
    value_ = value;
    setChecked(value);
    if (Action) Action();
}

} // namespace fw
