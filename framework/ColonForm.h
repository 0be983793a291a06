#pragma once
// Names in the colon form. The colon form separates names with ":", which is an
// ordinary character in a native name. So a native name's ":" stands in the
// colon form (and in every path form made from it) as ColonInName, a character
// of Unicode's private use area, and turns back into ":" on the way to disk.
// The mapping is the same everywhere a path crosses forms: file items, the
// converter tool's arguments, and what a list shows (a ":" again).
// A native name holding ColonInName itself comes back with a ":" there.
#include <QString>

namespace fw {

extern const QChar ColonInName;

// A native name as it stands in the colon form.
QString ColonFormName(const QString& nativeName);
// A name of the colon form as it stands on disk.
QString NativeName(const QString& colonFormName);
// A text as shown to the user: ColonInName shows as ":".
QString ShownText(const QString& text);

} // namespace fw
