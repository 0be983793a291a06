#pragma once
// A TCP server on the loopback interface for HTTP tests. Each connection runs
// the test's script in a thread of its own with blocking reads and writes, so
// a script may stream, stall or close at any point while the program's event
// loop runs in the test.
#include <QByteArray>
#include <QString>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class ServerConnection {
  public:
    explicit ServerConnection(int fd) : fd_(fd) {}
    // The request head, up to and including its blank line; what arrived
    // before the client closed or the time ran out when there is none.
    QByteArray ReadRequest(int milliseconds = 5000);
    // False once the client has gone.
    bool Send(const QByteArray& bytes);
    // Sends count copies of byte; gives how many went out before the client went.
    int64_t SendFill(char byte, int64_t count);
    // Waits until the client closes its side (true) or the time runs out.
    bool WaitForClientClose(int milliseconds = 5000);
    // Waits until the client, a socket of this process, has read everything
    // sent so far (true), so that what is sent next reaches it in a read of its own.
    bool WaitUntilRead(int milliseconds = 5000);
    // Makes the close that follows the script a reset (RST) instead of an orderly end.
    void ResetOnClose();
    int Descriptor() const { return fd_; }

  private:
    int fd_;
};

class LoopbackServer {
  public:
    using Script = std::function<void(ServerConnection&)>;
    explicit LoopbackServer(Script script);
    // Waits for every running script, then stops listening.
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    quint16 Port() const { return port_; }
    int Connections() const { return connections_; }
    // Routes every request for host to this server.
    void ServeHost(const QString& host) const;

  private:
    void Accept();
    Script script_;
    int listener_ = -1;
    quint16 port_ = 0;
    std::atomic<int> connections_{0};
    std::atomic<bool> stopping_{false};
    std::thread acceptor_;
    std::mutex mutex_;
    std::vector<std::thread> scripts_;
};

// The request line's target ("/path?query") of a request head.
QByteArray RequestTarget(const QByteArray& request);
