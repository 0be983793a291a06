#include "framework/FileType.h"

#include <QFileInfo>
#include <map>

namespace fw {

namespace {
std::map<QString, QStringList>& Registry() {
    static auto* registry = new std::map<QString, QStringList>(); // outlives static destruction
    return *registry;
}
} // namespace

FileType::~FileType() {
    if (registered_) Registry().erase(name_);
}

QString FileType::ToString() {
    Registry()[name_] = extensions_.split(';', Qt::SkipEmptyParts);
    registered_ = true;
    return name_;
}

QStringList RegisteredExtensions(const QString& name) {
    auto found = Registry().find(name);
    return found == Registry().end() ? QStringList() : found->second;
}

bool IsFileTypeRegistered(const QString& name) {
    return Registry().count(name) > 0;
}

bool ExtensionMatches(const QStringList& extensions, const QString& fileName) {
    const QString suffix = QFileInfo(fileName).suffix();
    for (const QString& extension : extensions) {
        if (extension == "*" || extension == "*.*") return true;
        if (!suffix.isEmpty() && extension.compare(suffix, Qt::CaseInsensitive) == 0) return true;
    }
    return false;
}

} // namespace fw
