#pragma once
// The built-in endpoints. The maker's hosts lie under the reserved ".example"
// domain; tests route every host to a server of their own.
#include <QString>

// The maker's web host, without scheme or path.
inline const QString makerWebHost = "www.vexaro.example";
inline const QString makerEmailAddress = "support@vexaro.example";
// The converter tool's project page, with its scheme.
inline const QString toolProjectPage = "https://ffmpeg.org/";
// The video site's host.
inline const QString videoSiteHost = "www.youtube.com";
