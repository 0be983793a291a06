/*
 * Works out the address to open, adding http when URLScheme finds no scheme, then passes it to the
 * responder tests set, or else to the desktop's default program.
 */
#include "framework/ShowURL.h"

#include <QDesktopServices>
#include <QRegularExpression>
#include <QUrl>

namespace fw {

namespace {
std::function<void(const QString&)> urlResponder;
} // namespace

QString URLScheme(const QString& url) {
    static const QRegularExpression scheme("^([A-Za-z][A-Za-z0-9+.-]*):(.*)$",
                                           QRegularExpression::DotMatchesEverythingOption);
    // Digits after the colon up to a slash or the end are a port, so "host.example:8080/page" gets
    // no scheme and opens as http, while "mailto:a@b" keeps its scheme.
    static const QRegularExpression port("^[0-9]+(/|$)");
    const QRegularExpressionMatch match = scheme.match(url.trimmed());
    if (!match.hasMatch() || port.match(match.captured(2)).hasMatch()) return QString();
    return match.captured(1).toLower();
}

QString URLToShow(const QString& url) {
    const QString address = url.trimmed();
    if (address.isEmpty() || !URLScheme(address).isEmpty()) return address;
    return "http://" + address;
}

void ShowURL(const QString& url) {
    const QString address = URLToShow(url);
    if (address.isEmpty()) return;
    if (urlResponder) {
        urlResponder(address);
        return;
    }
    QDesktopServices::openUrl(QUrl(address));
}

void SetShowURLResponder(std::function<void(const QString&)> responder) {
    urlResponder = std::move(responder);
}

} // namespace fw
