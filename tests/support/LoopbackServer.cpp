#include "support/LoopbackServer.h"

#include "framework/HTTPSocket.h"

#include <QHostAddress>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

bool WaitReadable(int fd, int milliseconds) {
    pollfd p{fd, POLLIN, 0};
    return poll(&p, 1, milliseconds) > 0;
}

} // namespace

QByteArray ServerConnection::ReadRequest(int milliseconds) {
    QByteArray request;
    char buffer[4096];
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
        const ssize_t n = send(fd_, bytes.constData() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return false;
        sent += n;
    }
    return true;
}

bool ServerConnection::WaitForClientClose(int milliseconds) {
    char buffer[4096];
    while (WaitReadable(fd_, milliseconds))
        if (recv(fd_, buffer, sizeof buffer, 0) <= 0) return true;
    return false;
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
        ++connections_;
        std::lock_guard<std::mutex> lock(mutex_);
        scripts_.emplace_back([this, fd] {
            ServerConnection connection(fd);
            script_(connection);
            close(fd);
        });
    }
}

void LoopbackServer::ServeHost(const QString& host) const {
    fw::MapHostForTesting(host, QHostAddress(QHostAddress::LocalHost), port_);
}

QByteArray RequestTarget(const QByteArray& request) {
    const QList<QByteArray> words = request.left(request.indexOf("\r\n")).split(' ');
    return words.size() >= 2 ? words[1] : QByteArray();
}
