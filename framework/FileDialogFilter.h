#pragma once
// A dialog filter is a text of registered file type names, each followed by
// ";". The toolkit's dialogs take one name filter per type; extensions match
// whatever the case of their letters.
#include <QString>
#include <QStringList>

namespace fw {

QStringList NameFiltersOf(const QString& filter);

} // namespace fw
