#pragma once
// Opens an address in the user's programs: a web page in the browser, a
// "mailto:" address in the mail program.
#include <QString>
#include <functional>

namespace fw {

// An address without a scheme opens as http; surrounding blanks and line
// breaks are dropped first. An empty address opens nothing.
void ShowURL(const QString& url);
// The address as ShowURL opens it.
QString URLToShow(const QString& url);
// The scheme of an address in lower case ("http", "mailto"); empty when it has
// none ("www.host.example/page", "host.example:8080/page").
QString URLScheme(const QString& url);

// Tests record the opened addresses instead of starting the user's programs.
void SetShowURLResponder(std::function<void(const QString& url)> responder);

} // namespace fw
