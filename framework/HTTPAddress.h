#pragma once
// How the HTTP client reads an address: an optional scheme ending in "://"
// (dropped), a host with an optional port (80 when none) and a path ("/" when
// none). The request always goes out as plain HTTP.
#include <QByteArray>
#include <QString>

namespace fw {

struct HTTPAddress {
    QString host;
    int port = 80;
    // The path and query as they go on the request line.
    QByteArray target;
    // False when the host or port cannot name a server.
    bool valid = false;
};

HTTPAddress ParseHTTPAddress(const QString& address);

// The request for an address: HTTP/1.0 with Host, Accept and Accept-Language.
QByteArray HTTPRequest(const HTTPAddress& address);

} // namespace fw
