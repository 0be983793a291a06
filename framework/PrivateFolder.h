#pragma once
// The place for what only this user may reach: the hand-over socket of later
// launches and the user's temporary folder. It is the folder named after the
// application in the user's runtime folder (XDG_RUNTIME_DIR) when that is set
// and private itself, else "<application>-<user id>" in the system's
// temporary folder. It is made with mode 0700 when missing, and used only
// while it is a real folder (no link) owned by this user with mode 0700.
#include <QString>

namespace fw {

// The folder's native path, made when missing; empty when it fails the check.
QString PrivateFolderPath();

// The user's temporary folder: the private folder, else, when that fails its
// check, a folder of this run's own (mode 0700, removed at the end).
QString TemporaryFolderPath();

// Whether path is a folder, not a link, owned by this user, with mode 0700.
bool IsPrivateFolder(const QString& path);

} // namespace fw
