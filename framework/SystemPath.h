#pragma once
// Native paths as the system resolves them.
#include <QString>

namespace fw {

// The path as the system resolves it on opening: empty names and "." dropped,
// and each ".." taken through the file system, so that after a linked folder it
// leads to the parent of the link's target, not to the link's own folder. Where
// the system could not go on (".." after a missing name or a file), the rest is
// kept as written and names nothing.
QString SystemPath(const QString& path);

// The folder part of a path, as written; "/" for a name in the root.
QString FolderOf(const QString& path);

// The path of name in folder.
QString PathIn(const QString& folder, const QString& name);

// count random letters and digits, for the name of a hidden file of the moment.
QString RandomNamePart(int count);

} // namespace fw
