#include "support/LoopbackServer.h"

#include "framework/HTTPSocket.h"

#include <QDir>
#include <QHostAddress>
#include <algorithm>
#include <arpa/inet.h>
#include <chrono>
#include <linux/sockios.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

// True when fd has data or end of stream within the time; false on a timeout or a poll error.
bool WaitReadable(int fd, int milliseconds) {
    pollfd p{fd, POLLIN, 0};
    return poll(&p, 1, milliseconds) > 0;
}

bool SameAddress(const sockaddr_in& a, const sockaddr_in& b) {
    return a.sin_port == b.sin_port && a.sin_addr.s_addr == b.sin_addr.s_addr;
}

// The descriptor of this process's socket at the other end of fd; -1 when none.
int PeerDescriptor(int fd) {
    sockaddr_in local{}, peer{};
    socklen_t length = sizeof local;
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &length) != 0) return -1;
    length = sizeof peer;
    if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &length) != 0) return -1;
    // Scans every descriptor of this process for the one whose local address is fd's peer and
    // whose peer is fd's local address. This only finds the client when it lives in this process.
    // Descriptors that are not sockets fail getsockname and are skipped.
    for (const QString& name :
         QDir("/proc/self/fd").entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        const int other = name.toInt();
        sockaddr_in otherLocal{}, otherPeer{};
        length = sizeof otherLocal;
        if (other == fd ||
            getsockname(other, reinterpret_cast<sockaddr*>(&otherLocal), &length) != 0)
            continue;
        length = sizeof otherPeer;
        if (getpeername(other, reinterpret_cast<sockaddr*>(&otherPeer), &length) != 0) continue;
        if (SameAddress(otherLocal, peer) && SameAddress(otherPeer, local)) return other;
    }
    return -1;
}

} // namespace

QByteArray ServerConnection::ReadRequest(int milliseconds) {
    QByteArray request;
    char buffer[4096];
    // Reads until the blank line ending the header, a timeout on one wait, or a close or error.
    // Body bytes that arrive in the same recv are kept.
    while (!request.contains("\r\n\r\n") && WaitReadable(fd_, milliseconds)) {
        const ssize_t n = recv(fd_, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        request.append(buffer, n);
    }
    return request;
}

bool ServerConnection::Send(const QByteArray& bytes) {
    qsizetype sent = 0;
    while (sent < bytes.size()) {
        // MSG_NOSIGNAL turns a write to a closed peer into an error instead of SIGPIPE, so Send
        // returns false.
        const ssize_t n = send(fd_, bytes.constData() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return false;
        sent += n;
    }
    return true;
}

int64_t ServerConnection::SendFill(char byte, int64_t count) {
    // Sends in 64 KiB pieces: a count of 100000 sends 65536, then 34464. The result counts only
    // whole pieces sent before the first failure.
    const QByteArray piece(1 << 16, byte);
    int64_t sent = 0;
    while (sent < count) {
        const qsizetype size = qsizetype(std::min<int64_t>(piece.size(), count - sent));
        if (!Send(piece.left(size))) break;
        sent += size;
    }
    return sent;
}

bool ServerConnection::WaitForClientClose(int milliseconds) {
    char buffer[4096];
    while (WaitReadable(fd_, milliseconds))
        if (recv(fd_, buffer, sizeof buffer, 0) <= 0) return true;
    return false;
}

bool ServerConnection::WaitUntilRead(int milliseconds) {
    const int client = PeerDescriptor(fd_);
    if (client < 0) return false;
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (std::chrono::steady_clock::now() < deadline) {
        int unsent = 0, unread = 0;
        // SIOCOUTQ gives the bytes still queued on the server side, and FIONREAD the bytes waiting
        // unread at the client. Both are polled every millisecond until both are zero or the
        // deadline passes.
        if (ioctl(fd_, SIOCOUTQ, &unsent) != 0 || ioctl(client, FIONREAD, &unread) != 0)
            return false;
        if (unsent == 0 && unread == 0) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

void ServerConnection::ResetOnClose() {
    // Lingering on with a zero timeout makes close drop unsent data and reset the connection
    // instead of closing it normally.
    const linger now{1, 0};
    setsockopt(fd_, SOL_SOCKET, SO_LINGER, &now, sizeof now);
}

LoopbackServer::LoopbackServer(Script script) : script_(std::move(script)) {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    listen(listener_, 16);
    acceptor_ = std::thread([this] { Accept(); });
}

LoopbackServer::~LoopbackServer() {
    stopping_ = true;
    // Shutting down the listener makes the acceptor's blocked accept fail, so that thread returns
    // and can be joined.
    shutdown(listener_, SHUT_RDWR);
    acceptor_.join();
    close(listener_);
    std::lock_guard<std::mutex> lock(mutex_);
    for (std::thread& script : scripts_)
        script.join();
}

void LoopbackServer::Accept() {
    while (!stopping_) {
        const int fd = accept(listener_, nullptr, nullptr);
        if (fd < 0) return;
        // Every accepted connection is counted, whatever its script does.
        ++connections_;
        std::lock_guard<std::mutex> lock(mutex_);
        scripts_.emplace_back([this, fd] {
            ServerConnection connection(fd);
            script_(connection);
            // Each connection's thread closes its own descriptor once the script returns.
            close(fd);
        });
    }
}

void LoopbackServer::ServeHost(const QString& host) const {
    fw::MapHostForTesting(host, QHostAddress(QHostAddress::LocalHost), port_);
}

QByteArray RequestTarget(const QByteArray& request) {
    // For the request line "GET /path HTTP/1.1" this gives "/path"; a line with fewer than two
    // words gives an empty array.
    const QList<QByteArray> words = request.left(request.indexOf("\r\n")).split(' ');
    return words.size() >= 2 ? words[1] : QByteArray();
}
