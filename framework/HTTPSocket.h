#pragma once
// An HTTP client control: one plain HTTP/1.0 GET at a time, with no redirect
// followed. The answer ends when the server closes the connection. It is
// complete when its Content-length was reached or, without one, when the
// server closed in order: a reset before then is an error. A complete answer
// arrives as PageReceived (status, headers, body), or, for a Get with a file,
// as DownloadComplete once the body, written as it came, has been moved into
// place as the file (see PendingFile.h: the file that stood there is kept
// until then, and an unfinished one never takes its name).
// ReceiveProgress follows every piece of body with the Content-length total
// (0 when the answer has none). A new Get abandons a running one.
#include "framework/Control.h"
#include "framework/FolderItem.h"
#include "framework/PendingFile.h"

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class QTcpSocket;

namespace fw {

// The header block of an answer, as received.
class InternetHeaders {
  public:
    explicit InternetHeaders(const QString& source = QString()) : source_(source) {}
    // The raw header block, status line included.
    QString Source() const { return source_; }
    // The value of the named header; empty when it is absent.
    QString Value(const QString& name) const;

  private:
    QString source_;
};

class HTTPSocket : public QObject, public Control {
    Q_OBJECT
  public:
    // Error codes: 1 is only ever a file that cannot be created; a connection
    // that fails gives ConnectionErrorBase plus the toolkit's socket error.
    enum {
        FileNotCreated = 1,
        ConnectionErrorBase = 100,
        AnswerMalformed = 200,  // no status line, or a header block without end
        AnswerIncomplete = 201, // closed before its Content-length was reached
        AnswerTooLarge = 202,   // a page answer beyond the page limit
        FileNotWritten = 203,   // the body could not be written (disk full) or put in place
        ConnectionReset = 204,  // reset by the server before the answer was complete
    };
    // The most a page answer's body may hold unless set otherwise; a file
    // answer has no limit.
    static constexpr int64_t DefaultPageLimit = 64 * 1024 * 1024;
    // The most a header block may hold.
    static constexpr int HeaderLimit = 64 * 1024;

    HTTPSocket();
    ~HTTPSocket() override;
    QObject* Object() override { return this; }
    void Detach() override;

    QString Address() const { return address_; }
    void SetAddress(const QString& address) { address_ = address; }
    int Port() const { return port_; }
    void SetPort(int port) { port_ = port; }
    bool Yield() const { return yield_; }
    void SetYield(bool yield) { yield_ = yield; }
    // The most a page answer's body may hold: a larger one, or one whose
    // Content-length says so, is not read further and ends in AnswerTooLarge.
    int64_t PageLimit() const { return pageLimit_; }
    void SetPageLimit(int64_t bytes) { pageLimit_ = bytes; }

    void Get(const QString& url);
    // The body goes into file once complete; when file cannot be written
    // (PendingFile::CanReplace), Error with code 1 is raised before Get
    // returns and no request is sent.
    void Get(const QString& url, FolderItemPtr file);
    // Ends a running request and removes its unfinished file; no event follows.
    void Close();
    bool IsConnected() const { return socket_ != nullptr; }

    std::function<void(const QString& url, int status, const InternetHeaders& headers,
                       const QString& body)>
        PageReceived;
    std::function<void(int code)> Error;
    std::function<void(int64_t received, int64_t total, const QByteArray& piece)> ReceiveProgress;
    std::function<void(const QString& url, int status, const InternetHeaders& headers,
                       FolderItemPtr file)>
        DownloadComplete;

  private:
    void Start(const QString& url);
    void TakeBytes();
    bool TakeHeader();
    void TakeBody(QByteArray piece);
    void Finish();
    void Fail(int code);

    QString address_;
    int port_ = 0;
    bool yield_ = false;
    int64_t pageLimit_ = DefaultPageLimit;

    // The running request.
    QTcpSocket* socket_ = nullptr;
    std::unique_ptr<PendingFile> file_;
    FolderItemPtr fileItem_;
    QString url_;
    QByteArray header_;
    qsizetype headerSearched_ = 0; // how much of header_ was searched for its end
    bool headerDone_ = false;
    int status_ = 0;
    InternetHeaders headers_;
    QByteArray body_;
    int64_t received_ = 0;
    int64_t total_ = 0;
    int64_t expected_ = -1; // the Content-length, -1 when absent or unreadable
    // Counts requests, so that a handler that starts another one ends this one's work.
    uint64_t request_ = 0;
    // A second descriptor of the connection: it keeps the connection after the
    // toolkit closes its own, so that Finish can ask how the server ended it.
    int connection_ = -1;
};

// Tests send every request for host to a server of their own.
void MapHostForTesting(const QString& host, const QHostAddress& address, quint16 port);
void ClearHostMapForTesting();

} // namespace fw
