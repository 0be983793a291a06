/*
 * Runs one HTTP GET over a QTcpSocket. Start parses the address and connects, and the connected
 * handler sends the request. TakeBytes feeds incoming bytes to TakeHeader until the header block
 * is read, then to TakeBody. Finish judges the answer when the server disconnects. Close resets
 * every per-request field and bumps request_; each step checks request_, so work for an abandoned
 * request stops when a raised event closes it or starts another Get.
 */
#include "framework/HTTPSocket.h"

#include "framework/HTTPAddress.h"

#include <QHash>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTimer>
#include <algorithm>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

namespace fw {

namespace {

struct MappedServer {
    QHostAddress address;
    quint16 port = 0;
};

QHash<QString, MappedServer>& HostMap() {
    static QHash<QString, MappedServer> map;
    return map;
}

// What one read takes from the socket at most.
constexpr qint64 kReadPiece = 256 * 1024;

// The Content-length as a byte count; -1 when absent or not a plain number.
int64_t ContentLength(const InternetHeaders& headers) {
    const QString text = headers.Value("Content-length");
    // More than 18 digits could overflow a 64-bit count, so such a length counts as absent.
    if (text.isEmpty() || text.size() > 18) return -1;
    for (QChar c : text)
        if (c < '0' || c > '9') return -1;
    return text.toLongLong();
}

// Whether the server ended the connection in order (its FIN came) rather than
// resetting it; one that cannot be asked is not taken for ended in order.
bool ClosedInOrder(int connection) {
    tcp_info info{};
    socklen_t size = sizeof info;
    return connection >= 0 && getsockopt(connection, IPPROTO_TCP, TCP_INFO, &info, &size) == 0 &&
           info.tcpi_state == TCP_CLOSE_WAIT;
}

} // namespace

void MapHostForTesting(const QString& host, const QHostAddress& address, quint16 port) {
    // Hosts are lower-cased here and in Start, so the mapping ignores letter case.
    HostMap().insert(host.toLower(), {address, port});
}

void ClearHostMapForTesting() {
    HostMap().clear();
}

HTTPSocket::HTTPSocket() = default;

HTTPSocket::~HTTPSocket() {
    Close();
}

void HTTPSocket::Detach() {
    Close();
    Control::Detach();
}

void HTTPSocket::Get(const QString& url) {
    Close();
    Start(url);
}

void HTTPSocket::Get(const QString& url, FolderItemPtr file) {
    Close();
    // A nil file, or one PendingFile cannot open, fails with FileNotCreated before any connection
    // is made.
    std::unique_ptr<PendingFile> out = file ? PendingFile::Open(file->NativePath()) : nullptr;
    if (!out) {
        Raise([this] {
            if (Error) Error(FileNotCreated);
        });
        return;
    }
    file_ = std::move(out);
    fileItem_ = std::move(file);
    Start(url);
}

void HTTPSocket::Close() {
    // Bumping request_ first stops any deferred failure or read loop left by the old request.
    ++request_;
    if (socket_) {
        // Disconnecting before abort keeps the old socket's signals from reaching Finish or Fail.
        // deleteLater is used because Close may run inside one of this socket's own handlers.
        socket_->disconnect(this);
        socket_->abort();
        socket_->deleteLater();
        socket_ = nullptr;
    }
    if (connection_ >= 0) {
        ::close(connection_);
        connection_ = -1;
    }
    file_.reset();
    fileItem_.reset();
    url_.clear();
    header_.clear();
    headerSearched_ = 0;
    headerDone_ = false;
    status_ = 0;
    headers_ = InternetHeaders();
    body_.clear();
    received_ = 0;
    total_ = 0;
    expected_ = -1;
}

void HTTPSocket::Start(const QString& url) {
    // Close already bumped the counter; this gives the new request its own number, which the
    // deferred failure below checks.
    const uint64_t request = ++request_;
    url_ = url;
    const HTTPAddress address = ParseHTTPAddress(url);

    socket_ = new QTcpSocket(this);
    // The cap is four reads' worth, so a fast server is held back rather than buffered without
    // end.
    socket_->setReadBufferSize(4 * kReadPiece);
    connect(socket_, &QTcpSocket::connected, this, [this, address] {
        // The toolkit takes a reset for a close, and its descriptor is gone by then.
        connection_ = fcntl(int(socket_->socketDescriptor()), F_DUPFD_CLOEXEC, 0);
        socket_->write(HTTPRequest(address));
    });
    connect(socket_, &QTcpSocket::readyRead, this, &HTTPSocket::TakeBytes);
    connect(socket_, &QTcpSocket::disconnected, this, &HTTPSocket::Finish);
    connect(socket_, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        // A server's close, or reset, is the end of the answer, judged in Finish.
        if (error != QAbstractSocket::RemoteHostClosedError) Fail(ConnectionErrorBase + error);
    });

    if (!address.valid) {
        // The failure waits for the event loop, so Error never runs inside Get. It is dropped if
        // another Get or a Close came first.
        QTimer::singleShot(0, this, [this, request] {
            if (request == request_) Fail(ConnectionErrorBase + QAbstractSocket::HostNotFoundError);
        });
        return;
    }
    const auto mapped = HostMap().constFind(address.host.toLower());
    if (mapped != HostMap().constEnd())
        socket_->connectToHost(mapped->address, mapped->port);
    else
        socket_->connectToHost(address.host, quint16(address.port));
}

void HTTPSocket::TakeBytes() {
    const uint64_t request = request_;
    // socket_ and request_ are checked on each pass because a raised ReceiveProgress may call
    // Close or start another Get.
    while (socket_ && request == request_ && socket_->bytesAvailable() > 0) {
        QByteArray piece = socket_->read(kReadPiece);
        if (!headerDone_) {
            header_ += piece;
            // Until the header block is complete, bytes pile up in header_ and reading goes on.
            if (!TakeHeader()) continue;
            // The bytes after the header block become the first body piece.
            piece = std::exchange(header_, QByteArray());
        }
        if (!piece.isEmpty()) TakeBody(std::move(piece));
    }
}

// Reads the header block once it is complete; what follows it stays in header_.
bool HTTPSocket::TakeHeader() {
    // An end may straddle the pieces: look again from just before the new one.
    const qsizetype from = std::max<qsizetype>(headerSearched_ - 3, 0);
    // If one piece ended with "\r\n\r" and the next began with "\n", searching from three bytes
    // before the old end still finds the marker.
    headerSearched_ = header_.size();
    qsizetype end = header_.indexOf("\r\n\r\n", from);
    int skip = 4;
    const qsizetype bare = header_.indexOf("\n\n", from);
    // The earlier of the two end markers wins, so headers ended by bare newlines are read too;
    // skip is the marker's length.
    if (bare >= 0 && (end < 0 || bare < end)) {
        end = bare;
        skip = 2;
    }
    // Without an end inside the limit, the read goes on until header_ itself exceeds the limit.
    if (end < 0 || end > HeaderLimit) {
        if (header_.size() > HeaderLimit) Fail(AnswerMalformed);
        return false;
    }
    const QByteArray block = header_.left(end);
    static const QRegularExpression statusLine("^HTTP/\\d+\\.\\d+ +(\\d{3})(?:[ \\r\\n]|$)");
    const QRegularExpressionMatch match = statusLine.match(QString::fromLatin1(block.left(64)));
    if (!match.hasMatch()) {
        Fail(AnswerMalformed);
        return false;
    }
    status_ = match.captured(1).toInt();
    headers_ = InternetHeaders(QString::fromLatin1(block));
    expected_ = ContentLength(headers_);
    // A file download accepts any length. A page whose announced length exceeds the limit fails
    // before any body is read.
    if (!file_ && expected_ > pageLimit_) {
        Fail(AnswerTooLarge);
        return false;
    }
    // ReceiveProgress reports this total, which is 0 when no length was given.
    total_ = std::max<int64_t>(expected_, 0);
    header_.remove(0, end + skip);
    headerDone_ = true;
    return true;
}

void HTTPSocket::TakeBody(QByteArray piece) {
    // Bytes beyond the Content-length are not part of the body.
    if (expected_ >= 0) {
        // With a Content-length of 10 and 8 bytes received, a 5-byte piece is cut to 2 bytes, and
        // every later piece is dropped.
        const int64_t room = expected_ - received_;
        if (room <= 0) return;
        if (piece.size() > room) piece.truncate(qsizetype(room));
    }
    if (file_) {
        if (!file_->Write(piece)) return Fail(FileNotWritten);
    } else {
        if (body_.size() + piece.size() > pageLimit_) return Fail(AnswerTooLarge);
        body_ += piece;
    }
    received_ += piece.size();
    // Copies are taken because a handler that calls Close resets the fields.
    const int64_t received = received_;
    const int64_t total = total_;
    Raise([&] {
        if (ReceiveProgress) ReceiveProgress(received, total, piece);
    });
}

void HTTPSocket::Finish() {
    const uint64_t request = request_;
    TakeBytes();
    if (request != request_ || !socket_) return;
    // Once the full Content-length has arrived, even a reset counts as a complete answer.
    const bool lengthReached = headerDone_ && expected_ >= 0 && received_ >= expected_;
    // Without a reached length, only an orderly close counts as the end.
    if (!lengthReached && !ClosedInOrder(connection_)) return Fail(ConnectionReset);
    if (!headerDone_) return Fail(AnswerMalformed);
    if (expected_ >= 0 && received_ < expected_) return Fail(AnswerIncomplete);
    if (file_ && !file_->Commit()) return Fail(FileNotWritten);

    // The results are copied before Close clears them, so the handler may start another Get.
    const QString url = url_;
    const int status = status_;
    const InternetHeaders headers = headers_;
    const FolderItemPtr file = fileItem_;
    // The page body is decoded as UTF-8, whatever charset the headers name.
    const QString body = file ? QString() : QString::fromUtf8(body_);
    Close();
    Raise([&] {
        if (file) {
            if (DownloadComplete) DownloadComplete(url, status, headers, file);
        } else if (PageReceived) {
            PageReceived(url, status, headers, body);
        }
    });
}

void HTTPSocket::Fail(int code) {
    // Close comes first, so no more bytes or events from this request follow the Error.
    Close();
    Raise([this, code] {
        if (Error) Error(code);
    });
}

} // namespace fw
