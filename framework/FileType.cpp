/*
 * Keeps a process-wide registry that maps each type name to the file type last registered under
 * it, with that type's extensions split into a list. ToString writes to the registry, the lookup
 * functions read from it, and a type's destructor removes its entry only while the entry still
 * points at that type.
 */
#include "framework/FileType.h"

#include <QFileInfo>
#include <map>

namespace fw {

namespace {
// The type last registered under each name, with its extensions.
struct Registration {
    const FileType* type;
    QStringList extensions;
};
std::map<QString, Registration>& Registry() {
    static auto* registry = new std::map<QString, Registration>(); // outlives static destruction
    return *registry;
}
} // namespace

FileType::~FileType() {
    // A type registered later under the same name keeps it.
    auto found = Registry().find(name_);
    if (found != Registry().end() && found->second.type == this) Registry().erase(found);
}

QString FileType::ToString() {
    // This registers again on every call, so extensions changed after an earlier ToString replace
    // the stored ones. Empty parts are dropped: "txt;;md" gives two extensions.
    Registry()[name_] = {this, extensions_.split(';', Qt::SkipEmptyParts)};
    return name_;
}

QStringList RegisteredExtensions(const QString& name) {
    auto found = Registry().find(name);
    return found == Registry().end() ? QStringList() : found->second.extensions;
}

bool IsFileTypeRegistered(const QString& name) {
    return Registry().count(name) > 0;
}

void ReleaseFileTypes() {
    Registry().clear();
}

bool ExtensionMatches(const QStringList& extensions, const QString& fileName) {
    const QString suffix = QFileInfo(fileName).suffix();
    for (const QString& extension : extensions) {
        // A wildcard matches any name. A name with no suffix, such as "README", matches nothing
        // else.
        if (extension == "*" || extension == "*.*") return true;
        if (!suffix.isEmpty() && extension.compare(suffix, Qt::CaseInsensitive) == 0) return true;
    }
    return false;
}

} // namespace fw
