#pragma once
// The program's built-in settings; nothing is read from a file.
#include <QString>

// The video site's host name.
inline const QString videoSiteHost = QStringLiteral("www.youtube.com");
