/*
 * Splits an address text into host, port and request target, and builds the plain HTTP/1.0 request
 * that is sent for it. Parsing always fills every field. It marks the result invalid when the host
 * holds other characters than letters, digits, ".", "-" and "_", or when the port is not a decimal
 * number from 1 to 65535.
 */
#include "framework/HTTPAddress.h"

#include <QRegularExpression>

namespace fw {

namespace {

// Host names and IPv4 addresses; nothing that could break the request lines.
bool IsHostName(const QString& host) {
    // 253 characters is the longest name DNS allows.
    if (host.isEmpty() || host.size() > 253) return false;
    for (QChar c : host) {
        const bool letterOrDigit =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!letterOrDigit && c != '.' && c != '-' && c != '_') return false;
    }
    return true;
}

// Bytes that would end or split the request line are sent percent-encoded;
// everything else goes out as given.
QByteArray RequestTarget(const QString& path) {
    const QByteArray bytes = path.toUtf8();
    QByteArray target;
    target.reserve(bytes.size());
    for (char byte : bytes) {
        const auto c = static_cast<unsigned char>(byte);
        // Control bytes, space, DEL and every non-ASCII byte are escaped. A space goes out as %20,
        // and "é" goes out as its two UTF-8 bytes, %C3%A9.
        if (c <= 0x20 || c >= 0x7f) {
            static const char hex[] = "0123456789ABCDEF";
            target += '%';
            target += hex[c >> 4];
            target += hex[c & 15];
        } else {
            target += byte;
        }
    }
    return target;
}

} // namespace

HTTPAddress ParseHTTPAddress(const QString& address) {
    HTTPAddress result;
    QString rest = address;
    const int schemeEnd = rest.indexOf("://");
    if (schemeEnd >= 0) rest = rest.mid(schemeEnd + 3);

    static const QRegularExpression pathStart("[/?#]");
    // The host ends at the first "/", "?" or "#". "a.com?q=1" gives the target "/?q=1", and a
    // fragment is cut off the target.
    const int hostEnd = rest.indexOf(pathStart);
    QString hostAndPort = hostEnd >= 0 ? rest.left(hostEnd) : rest;
    QString path = hostEnd >= 0 ? rest.mid(hostEnd) : QString();
    const int fragment = path.indexOf('#');
    if (fragment >= 0) path.truncate(fragment);
    if (!path.startsWith('/')) path.prepend('/');

    bool portOK = true;
    // The last ":" splits off the port: "a.com:8080" gives 8080. "a.com:" is invalid, because an
    // empty port text does not convert.
    const int colon = hostAndPort.lastIndexOf(':');
    if (colon >= 0) {
        const QString port = hostAndPort.mid(colon + 1);
        result.port = port.toInt(&portOK);
        for (QChar c : port)
            portOK = portOK && c.isDigit() && c.unicode() < 128;
        portOK = portOK && result.port > 0 && result.port < 65536;
        hostAndPort.truncate(colon);
    }
    result.host = hostAndPort;
    result.target = RequestTarget(path);
    result.valid = portOK && IsHostName(result.host);
    return result;
}

QByteArray HTTPRequest(const HTTPAddress& address) {
    QByteArray host = address.host.toLatin1();
    // The default port is left out of the Host line.
    if (address.port != 80) host += ':' + QByteArray::number(address.port);
    return "GET " + address.target + " HTTP/1.0\r\n" + "Host: " + host + "\r\n" +
           "Accept: */*\r\n" + "Accept-Language: en\r\n" + "\r\n";
}

} // namespace fw
