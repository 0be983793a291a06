#pragma once
// An HTTP client control. Its events carry an answer's status, headers and body.
#include "framework/Control.h"
#include "framework/FolderItem.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>

namespace fw {

// The header block of an answer, as received.
class InternetHeaders {
  public:
    explicit InternetHeaders(const QString& source = QString()) : source_(source) {}
    QString Source() const { return source_; }
    // The value of the named header; empty when it is absent.
    QString Value(const QString& name) const;

  private:
    QString source_;
};

class HTTPSocket : public QObject, public Control {
    Q_OBJECT
  public:
    QObject* Object() override { return this; }

    QString Address() const { return address_; }
    void SetAddress(const QString& address) { address_ = address; }
    int Port() const { return port_; }
    void SetPort(int port) { port_ = port; }
    bool Yield() const { return yield_; }
    void SetYield(bool yield) { yield_ = yield; }

    void Get(const QString& url) { (void)url; }
    void Get(const QString& url, FolderItemPtr file) { (void)url, (void)file; }
    void Close() {}

    std::function<void(const QString& url, int status, const InternetHeaders& headers,
                       const QString& body)>
        PageReceived;
    std::function<void(int code)> Error;
    std::function<void(int64_t received, int64_t total, const QByteArray& piece)>
        ReceiveProgress;
    std::function<void(const QString& url, int status, const InternetHeaders& headers,
                       FolderItemPtr file)>
        DownloadComplete;

  private:
    QString address_;
    int port_ = 0;
    bool yield_ = false;
};

} // namespace fw
