/*
 * Exercises HTTPSocket against a LoopbackServer that runs a script on each connection, with
 * ServeHost and MapHostForTesting sending test host names to it. A Holder window owns the socket
 * and records each event, its arguments and every progress report; RunUntilEnded runs the event
 * loop until the first final event or a time-out. The tests check the exact request sent and how
 * statuses, headers and bodies are read. They cover downloads that grow in a hidden file beside
 * the target and replace it only when complete, error codes for bad answers, failed connections
 * and unusable targets, and the page size limit.
 */
#include "framework/HTTPSocket.h"
#include "framework/Window.h"
#include "support/LoopbackServer.h"
#include "support/Vexaro.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <condition_variable>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

using fw::HTTPSocket;

namespace {

// Host name the server answers for; the test addresses are built on it.
const QString kHost = "www.server.example";

// Every event the socket raised, in order.
class Holder : public fw::Window {
  public:
    HTTPSocket* http = nullptr;
    QStringList events;
    // Status, headers, body, url and file come from the last PageReceived or DownloadComplete;
    // errorCode comes from the last Error.
    int status = 0;
    fw::InternetHeaders headers;
    QString body;
    QString url;
    fw::FolderItemPtr file;
    int errorCode = 0;
    // One (received, total) pair per ReceiveProgress call, in order.
    std::vector<std::pair<int64_t, int64_t>> progress;
    // Called from each progress report with the byte count, so a test can inspect the disk or let
    // the server send more.
    std::function<void(int64_t)> onProgress;
    // Set by RunUntilEnded to stop its loop when a final event arrives.
    std::function<void()> onEnd;

    // True once any event was recorded, so tests that reuse a holder clear events first.
    bool Ended() const { return !events.isEmpty(); }

  protected:
    void CreateControls() override {
        http = NewControl<HTTPSocket>("HTTP");
        http->PageReceived = [this](const QString& u, int s, const fw::InternetHeaders& h,
                                    const QString& b) {
            events << "page";
            url = u, status = s, headers = h, body = b;
            // Each final handler records the event before calling onEnd, so the loop stops with
            // the event already stored.
            if (onEnd) onEnd();
        };
        http->DownloadComplete = [this](const QString& u, int s, const fw::InternetHeaders& h,
                                        fw::FolderItemPtr f) {
            events << "complete";
            url = u, status = s, headers = h, file = f;
            if (onEnd) onEnd();
        };
        http->Error = [this](int code) {
            events << "error";
            errorCode = code;
            if (onEnd) onEnd();
        };
        http->ReceiveProgress = [this](int64_t received, int64_t total, const QByteArray&) {
            progress.emplace_back(received, total);
            if (onProgress) onProgress(received);
        };
    }
};

// A holder window that closes when the test lets go of it.
std::shared_ptr<Holder> MakeHolder() {
    auto holder = std::make_shared<Holder>();
    holder->Construct();
    // The returned pointer has its own count. Its deleter holds the real owner and closes the
    // window, if still open, when the last copy goes; the object is then freed along with the
    // deleter.
    return std::shared_ptr<Holder>(holder.get(), [holder](Holder*) {
        if (!holder->IsClosed()) holder->Close();
    });
}

// Runs the event loop until the socket's first final event or the time-out.
bool RunUntilEnded(Holder& h, int milliseconds = 5000) {
    QEventLoop loop;
    h.onEnd = [&] { loop.quit(); };
    // On time-out the timer quits the loop, and the function returns false because nothing was
    // recorded.
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    // An event raised before this call, even one raised inside Get, leaves nothing to wait for.
    if (!h.Ended()) loop.exec();
    // Cleared so a later event cannot call into a loop that no longer exists.
    h.onEnd = nullptr;
    return h.Ended();
}

// A server that reads the request, sends answer and closes.
LoopbackServer::Script Answer(const QByteArray& answer, QByteArray* request = nullptr) {
    // Captures answer and the request pointer by copy. The head read from the client is stored
    // through request before the answer goes out.
    return [=](ServerConnection& c) {
        const QByteArray head = c.ReadRequest();
        if (request) *request = head;
        c.Send(answer);
    };
}

QString Url(const QString& path) {
    return "http://" + kHost + path;
}

void Write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray Contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

// Every name in the folder, hidden ones too.
QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

mode_t Mode(const QString& path) {
    struct stat info {};
    // lstat gives a link's own mode rather than its target's. The mask keeps permission, set-id
    // and sticky bits, and 0 stands for a missing path.
    return lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// The mode that a file made in folder now gets.
mode_t NewFileMode(const QString& folder) {
    // Writes and removes a probe file, so the result follows the process's current umask for a
    // plain new file.
    const QString path = folder + "/.new";
    Write(path, "");
    const mode_t mode = Mode(path);
    QFile::remove(path);
    return mode;
}

} // namespace

TEST(HTTPSocket, TheRequestIsPlainHttp10WithHostAcceptAndLanguageOnly) {
    struct Case {
        QString address;
        QByteArray requestHead;
    };
    // Every request ends with just these two headers and the blank line; any other header would
    // break the byte-for-byte comparison.
    const QByteArray common = "Accept: */*\r\nAccept-Language: en\r\n\r\n";
    // Without a scheme the host is taken as given and the path becomes /. The port appears in Host
    // only when the address names one, and the fragment is dropped. An https address is still sent
    // as this same plain request.
    const Case cases[] = {
        {Url("/updates/vxrmac.txt"),
         "GET /updates/vxrmac.txt HTTP/1.0\r\nHost: www.server.example\r\n" + common},
        {kHost, "GET / HTTP/1.0\r\nHost: www.server.example\r\n" + common},
        {kHost + "?q=1", "GET /?q=1 HTTP/1.0\r\nHost: www.server.example\r\n" + common},
        {"https://" + kHost + ":8080/a?b=c&d=e#part",
         "GET /a?b=c&d=e HTTP/1.0\r\nHost: www.server.example:8080\r\n" + common},
        // Nothing in an address can add a header or split the request line.
        {kHost + "/get_video?video_id=a b&t=x\r\nX-Evil: 1",
         "GET /get_video?video_id=a%20b&t=x%0D%0AX-Evil:%201 HTTP/1.0\r\n"
         "Host: www.server.example\r\n" +
             common},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address.toStdString());
        QByteArray request;
        {
            // The server lives only in this block, and request is compared after it is gone.
            LoopbackServer server(Answer("HTTP/1.0 200 OK\r\n\r\nok", &request));
            server.ServeHost(kHost);
            auto h = MakeHolder();
            h->http->Get(c.address);
            ASSERT_TRUE(RunUntilEnded(*h));
            EXPECT_EQ(h->events, QStringList{"page"});
            // The reported url is the address as given, not the request line built from it.
            EXPECT_EQ(h->url, c.address);
            EXPECT_EQ(h->body, "ok");
        }
        EXPECT_EQ(request, c.requestHead);
    }
}

TEST(HTTPSocket, APageArrivesWholeWithItsStatusHeadersAndProgress) {
    struct Case {
        const char* name;
        QByteArray answer;
        QString body;
        int64_t total;
    };
    const QByteArray body = "153http://www.server.example/get\r\n";
    // The body is 34 bytes, so this header reads Content-Length: 34.
    const QByteArray length = "Content-Length: " + QByteArray::number(body.size());
    // total is the length that progress reports: 0 when the header is missing, not a number or
    // negative. A length of 6 cuts the page to its first 6 bytes.
    const Case cases[] = {
        {"with length", "HTTP/1.0 200 OK\r\n" + length + "\r\n\r\n" + body, body, body.size()},
        {"without length", "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n\r\n" + body, body, 0},
        {"bare line breaks", "HTTP/1.0 200 OK\n" + length + "\n\n" + body, body, body.size()},
        {"letters for a length", "HTTP/1.0 200 OK\r\nContent-Length: many\r\n\r\n" + body, body, 0},
        {"negative length", "HTTP/1.0 200 OK\r\nContent-Length: -5\r\n\r\n" + body, body, 0},
        {"too short a length", "HTTP/1.0 200 OK\r\nContent-Length: 6\r\n\r\n" + body, "153htt", 6},
        {"empty body", "HTTP/1.0 404 Not Found\r\n\r\n", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoopbackServer server(Answer(c.answer));
        server.ServeHost(kHost);
        auto h = MakeHolder();
        h->http->Get(Url("/updates/vxrmac.txt"));
        ASSERT_TRUE(RunUntilEnded(*h));
        ASSERT_EQ(h->events, QStringList{"page"}) << h->errorCode;
        EXPECT_EQ(h->body, c.body);
        // mid(9, 3) takes the code out of the status line; for example, HTTP/1.0 404 Not Found
        // gives 404.
        EXPECT_EQ(h->status, c.answer.mid(9, 3).toInt());
        // Source keeps the raw header text, whose first 12 bytes are the version and code.
        EXPECT_TRUE(h->headers.Source().startsWith(c.answer.left(12)));
        for (const auto& [received, total] : h->progress)
            EXPECT_EQ(total, c.total);
        // The last report counts every body byte that arrived.
        if (!c.body.isEmpty()) EXPECT_EQ(h->progress.back().first, c.body.size());
    }
}

TEST(HTTPSocket, ARedirectArrivesAsAnAnswerAndIsNotFollowed) {
    LoopbackServer server(Answer("HTTP/1.0 303 See Other\r\nLocation: http://" + kHost.toUtf8() +
                                 "/video.flv\r\nContent-Length: 0\r\n\r\n"));
    server.ServeHost(kHost);
    auto h = MakeHolder();
    h->http->Get(Url("/get_video?video_id=abc&t=xyz"));
    ASSERT_TRUE(RunUntilEnded(*h));
    EXPECT_EQ(h->events, QStringList{"page"});
    EXPECT_EQ(h->status, 303);
    EXPECT_TRUE(h->headers.Source().startsWith("HTTP/1.0 303 See Other\r\nLocation:"));
    // Header names are matched without regard to case, and a missing header reads as the empty
    // string.
    EXPECT_EQ(h->headers.Value("location"), Url("/video.flv"));
    EXPECT_EQ(h->headers.Value("Set-Cookie"), "");
    // One connection only: the Location was never requested.
    EXPECT_EQ(server.Connections(), 1);
}

// The server sends the next piece only after the test has seen the last one
// on disk: in a hidden file beside the target, which keeps the earlier bytes
// until the answer is complete and then holds the body with its mode kept.
TEST(HTTPSocket, AFileIsWrittenBesideItsTargetAndTakesItsPlaceWhenComplete) {
    const QByteArray piece(100000, 'v');
    std::mutex mutex;
    std::condition_variable changed;
    int64_t seen = 0;
    LoopbackServer server([&](ServerConnection& c) {
        c.ReadRequest();
        // The length lets every progress report carry a total of 300000.
        c.Send("HTTP/1.0 200 OK\r\nContent-Length: 300000\r\n\r\n");
        for (int i = 1; i <= 3; ++i) {
            c.Send(piece);
            std::unique_lock<std::mutex> lock(mutex);
            // Waits for the client to report at least i pieces before sending the next one, and
            // gives up after 5 seconds without that.
            if (!changed.wait_for(lock, std::chrono::seconds(5),
                                  [&] { return seen >= i * piece.size(); }))
                return;
        }
    });
    server.ServeHost(kHost);
    QTemporaryDir dir;
    const QString path = dir.filePath("v.flv");
    Write(path, "earlier");
    // An unusual mode on the old file, to show that the finished file takes it over.
    chmod(QFile::encodeName(path).constData(), 0640);
    auto h = MakeHolder();
    std::vector<int64_t> onDisk;
    QStringList hidden;
    h->onProgress = [&](int64_t received) {
        const QStringList entries = Entries(dir.path());
        // While receiving, the folder holds the untouched target and one hidden part file, whose
        // size must equal the bytes reported so far.
        EXPECT_EQ(entries.size(), 2);
        EXPECT_EQ(Contents(path), "earlier");
        hidden << entries.first();
        onDisk.push_back(QFileInfo(dir.filePath(entries.first())).size());
        // Publishing seen under the lock wakes the server thread to send the next piece.
        std::lock_guard<std::mutex> lock(mutex);
        seen = received;
        changed.notify_all();
    };
    auto target = fw::FolderItem::FromNativePath(path);
    h->http->Get(Url("/v.flv"), target);
    ASSERT_TRUE(RunUntilEnded(*h));
    ASSERT_EQ(h->events, QStringList{"complete"});
    EXPECT_EQ(h->file, target);
    EXPECT_EQ(h->status, 200);
    ASSERT_FALSE(h->progress.empty());
    for (size_t i = 0; i < h->progress.size(); ++i) {
        EXPECT_EQ(onDisk[i], h->progress[i].first) << "the file holds every piece reported";
        EXPECT_EQ(h->progress[i].second, 300000);
        EXPECT_TRUE(hidden[int(i)].startsWith('.')) << hidden[int(i)].toStdString();
    }
    EXPECT_EQ(h->progress.back().first, 300000);
    EXPECT_EQ(Contents(path), piece + piece + piece);
    // The replacement keeps the 0640 of the file it replaced, and no part file is left.
    EXPECT_EQ(Mode(path), 0640);
    EXPECT_EQ(Entries(dir.path()), QStringList{"v.flv"});
}

// However a file request ends before it is complete, the file that stood
// under its name keeps its bytes and nothing else is left in its folder.
TEST(HTTPSocket, AnUnfinishedFileGoesAndTheEarlierOneStays) {
    LoopbackServer server([](ServerConnection& c) {
        const QByteArray target = RequestTarget(c.ReadRequest());
        // /short sends 1000 of its 100000 bytes and closes. Any other target sends the same and
        // then holds the connection until the client closes it, so the client side can end the
        // request.
        if (target == "/short") {
            c.Send("HTTP/1.0 200 OK\r\nContent-Length: 100000\r\n\r\n" + QByteArray(1000, 'v'));
            return;
        }
        c.Send("HTTP/1.0 200 OK\r\nContent-Length: 100000\r\n\r\n" + QByteArray(1000, 'v'));
        c.WaitForClientClose();
    });
    server.ServeHost(kHost);
    struct Case {
        const char* name;
        QString path;
        std::function<void(std::shared_ptr<Holder>&)> end;
    };
    // Four ways to end: Close, a new Get that replaces it, releasing the holder so its window
    // closes, and the server closing early.
    const Case cases[] = {
        {"closed", "/slow", [](auto& h) { h->http->Close(); }},
        {"another request", "/slow", [](auto& h) { h->http->Get(Url("/other")); }},
        {"its window gone", "/slow", [](auto& h) { h.reset(); }},
        {"cut short", "/short", [](auto& h) { RunUntilEnded(*h); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath("v.flv");
        Write(path, "earlier");
        auto h = MakeHolder();
        h->http->Get(Url(c.path), fw::FolderItem::FromNativePath(path));
        // A progress report means the part file exists, hence two entries.
        ASSERT_TRUE(WaitUntil([&] { return !h->progress.empty(); }));
        EXPECT_EQ(Entries(dir.path()).size(), 2);
        c.end(h);
        EXPECT_EQ(Entries(dir.path()), QStringList{"v.flv"});
        EXPECT_EQ(Contents(path), "earlier");
        // h is null after the case that released the window.
        if (h) EXPECT_FALSE(h->events.contains("complete"));
    }
}

// A link under the target's name is replaced by the file, never written
// through: what it pointed at stays as it was.
TEST(HTTPSocket, ALinkUnderTheNameIsReplacedAsAName) {
    LoopbackServer server(Answer("HTTP/1.0 200 OK\r\n\r\nthe video"));
    server.ServeHost(kHost);
    QTemporaryDir dir, elsewhere;
    const QString theirs = elsewhere.filePath("theirs.flv");
    Write(theirs, "theirs");
    const QString pointsAt[] = {theirs, elsewhere.filePath("missing.flv")};
    for (const QString& at : pointsAt) {
        SCOPED_TRACE(at.toStdString());
        const QString path = dir.filePath("v.flv");
        QFile::remove(path);
        // The target name is a symbolic link, first to an existing file elsewhere, then to a
        // missing one.
        ASSERT_TRUE(QFile::link(at, path));
        auto h = MakeHolder();
        h->http->Get(Url("/v.flv"), fw::FolderItem::FromNativePath(path));
        ASSERT_TRUE(RunUntilEnded(*h));
        EXPECT_EQ(h->events, QStringList{"complete"});
        EXPECT_FALSE(QFileInfo(path).isSymLink());
        EXPECT_EQ(Contents(path), "the video");
        // The file gets the mode of a fresh file, not the mode of the linked file.
        EXPECT_EQ(Mode(path), NewFileMode(elsewhere.path()));
        EXPECT_EQ(Contents(theirs), "theirs");
        // Nothing was created where the dangling link pointed.
        EXPECT_EQ(Entries(elsewhere.path()), QStringList{"theirs.flv"});
    }
}

TEST(HTTPSocket, AFileThatCannotBeCreatedIsErrorOneInsideTheCallWithNoRequest) {
    QTemporaryDir dir;
    LoopbackServer server(Answer("HTTP/1.0 200 OK\r\n\r\nok"));
    server.ServeHost(kHost);
    auto h = MakeHolder();
    QFile(dir.filePath("plain")).open(QIODevice::WriteOnly);
    QFile::link(dir.path(), dir.filePath("folder"));
    mkfifo(QFile::encodeName(dir.filePath("pipe")).constData(), 0600); // nobody reads it
    // Each target is unusable as a file: a folder, a link to a folder, a path under a missing
    // folder, a named pipe and a path under a plain file.
    const QString targets[] = {dir.path(), dir.filePath("folder"), dir.filePath("missing/v.flv"),
                               dir.filePath("pipe"), dir.filePath("plain/v.flv")};
    for (const QString& target : targets) {
        SCOPED_TRACE(target.toStdString());
        h->events.clear();
        h->http->Get(Url("/v.flv"), fw::FolderItem::FromNativePath(target));
        EXPECT_EQ(h->events, QStringList{"error"}) << "raised before Get returned";
        EXPECT_EQ(h->errorCode, HTTPSocket::FileNotCreated);
    }
    // The refused attempts left no part file or other entry.
    EXPECT_EQ(Entries(dir.path()), QStringList({"folder", "pipe", "plain"}));
    h->events.clear();
    h->http->Get(Url("/after"));
    ASSERT_TRUE(RunUntilEnded(*h));
    // Refused Gets never connected, so the server saw only the final one.
    EXPECT_EQ(server.Connections(), 1) << "only the last Get reached the server";
}

TEST(HTTPSocket, AFailedConnectionIsAnErrorOtherThanOne) {
    quint16 closedPort = 0;
    { // a port on which nothing listens any more
        LoopbackServer gone([](ServerConnection&) {});
        // The port of a server that has already been destroyed has no listener, so connecting to
        // it is refused.
        closedPort = gone.Port();
    }
    // Sends refused.example to that closed port on the local host.
    fw::MapHostForTesting("refused.example", QHostAddress(QHostAddress::LocalHost), closedPort);
    struct Case {
        QString address;
        int code;
    };
    // A refused connection gives base plus 0. A host with a space, a port out of range and an
    // empty address all give base plus 2.
    const Case cases[] = {
        {"http://refused.example/", HTTPSocket::ConnectionErrorBase + 0},
        {"http://bad host/", HTTPSocket::ConnectionErrorBase + 2},
        {"http://refused.example:99999/", HTTPSocket::ConnectionErrorBase + 2},
        {"", HTTPSocket::ConnectionErrorBase + 2},
    };
    auto h = MakeHolder();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address.toStdString());
        h->events.clear();
        h->http->Get(c.address);
        // Unlike an unusable target, a connection failure is never reported inside Get.
        EXPECT_TRUE(h->events.isEmpty()) << "the request runs after the call";
        ASSERT_TRUE(RunUntilEnded(*h));
        EXPECT_EQ(h->events, QStringList{"error"});
        EXPECT_EQ(h->errorCode, c.code);
    }
    // Clears the mapping so later tests resolve names normally.
    fw::ClearHostMapForTesting();
}

TEST(HTTPSocket, ANewGetAbandonsTheRunningOne) {
    std::atomic<int> abandoned{0};
    LoopbackServer server([&](ServerConnection& c) {
        const QByteArray target = RequestTarget(c.ReadRequest());
        if (target == "/fast") {
            c.Send("HTTP/1.0 200 OK\r\n\r\nfast");
        } else {
            // Promises 10 bytes but sends 4, then counts the connection as abandoned once the
            // client closes it.
            c.Send("HTTP/1.0 200 OK\r\nContent-Length: 10\r\n\r\nslow");
            if (c.WaitForClientClose()) ++abandoned;
        }
    });
    server.ServeHost(kHost);
    QTemporaryDir dir;
    auto h = MakeHolder();
    h->http->Get(Url("/slow"));
    ASSERT_TRUE(WaitUntil([&] { return !h->progress.empty(); }));
    h->http->Get(Url("/slow"), fw::FolderItem::FromNativePath(dir.filePath("v.flv")));
    // Two reports: the second Get, to a file, has also begun receiving.
    ASSERT_TRUE(WaitUntil([&] { return h->progress.size() == 2; }));
    h->http->Get(Url("/fast"));
    ASSERT_TRUE(RunUntilEnded(*h));
    // The abandoned requests raise no event; only the last one ends, with its page.
    EXPECT_EQ(h->events, QStringList{"page"});
    EXPECT_EQ(h->url, Url("/fast"));
    EXPECT_EQ(h->body, "fast");
    EXPECT_TRUE(WaitUntil([&] { return abandoned == 2; })) << "both connections closed";
}

TEST(HTTPSocket, BadAnswersEndInOneErrorWithoutAPage) {
    struct Case {
        const char* name;
        std::function<void(ServerConnection&)> answer;
        int code;
    };
    // Sends until the client stops taking bytes.
    auto endless = [](const QByteArray& head, const QByteArray& filler) {
        // Send returns false once the client stops taking bytes, which ends the loop.
        return [=](ServerConnection& c) {
            c.Send(head);
            while (c.Send(filler)) {
            }
        };
    };
    // These count as malformed: closing with nothing sent, a header with no blank line, a header
    // that grows without end and a missing status line. A body shorter than its length is
    // incomplete, and an endless body passes the default page limit.
    const Case cases[] = {
        {"closed at once", [](ServerConnection&) {}, HTTPSocket::AnswerMalformed},
        {"header without end",
         [](ServerConnection& c) { c.Send("HTTP/1.0 200 OK\r\nContent-Type: text"); },
         HTTPSocket::AnswerMalformed},
        {"header that never ends", endless("HTTP/1.0 200 OK\r\n", "X-Pad: aaaaaaaaaa\r\n"),
         HTTPSocket::AnswerMalformed},
        {"no status line", [](ServerConnection& c) { c.Send("hello\r\n\r\nbody"); },
         HTTPSocket::AnswerMalformed},
        {"shorter than its length",
         [](ServerConnection& c) { c.Send("HTTP/1.0 200 OK\r\nContent-Length: 1000\r\n\r\nabc"); },
         HTTPSocket::AnswerIncomplete},
        {"page that never stops", endless("HTTP/1.0 200 OK\r\n\r\n", QByteArray(1 << 20, 'x')),
         HTTPSocket::AnswerTooLarge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoopbackServer server([&](ServerConnection& connection) {
            connection.ReadRequest();
            c.answer(connection);
        });
        server.ServeHost(kHost);
        auto h = MakeHolder();
        h->http->Get(Url("/page"));
        // Twenty seconds, since the endless cases run until the client gives up.
        ASSERT_TRUE(RunUntilEnded(*h, 20000));
        EXPECT_EQ(h->events, QStringList{"error"});
        EXPECT_EQ(h->errorCode, c.code);
        // Every failure leaves the socket disconnected.
        EXPECT_FALSE(h->http->IsConnected());
    }
}

// How the server ends its answer decides it. Without a Content-length only an
// orderly close makes it complete: a reset after part of the body is an error,
// for a page and for a file, and the file that stood under the name keeps its
// bytes. An answer that reached its Content-length is complete whatever
// follows it. However the request ends, the socket lets go of the connection.
TEST(HTTPSocket, HowTheServerEndsTheAnswerDecidesIt) {
    const QByteArray part(20000, 'v');
    const QByteArray withoutLength = "HTTP/1.0 200 OK\r\n\r\n" + part;
    const QByteArray withLength = "HTTP/1.0 200 OK\r\nContent-Length: 20000\r\n\r\n" + part;
    enum End { Reset, InOrder };
    struct Case {
        const char* name;
        QByteArray answer;
        End end;
        bool file;
        int code; // 0 when complete
    };
    const Case cases[] = {
        {"page reset", withoutLength, Reset, false, HTTPSocket::ConnectionReset},
        {"file reset", withoutLength, Reset, true, HTTPSocket::ConnectionReset},
        {"page of its length reset", withLength, Reset, false, 0},
        {"file of its length reset", withLength, Reset, true, 0},
        {"file", withoutLength, InOrder, true, 0},
        {"bad answer", "hello\r\n\r\n", InOrder, false, HTTPSocket::AnswerMalformed},
        {"page beyond its limit", withoutLength + "x", InOrder, false, HTTPSocket::AnswerTooLarge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::atomic<bool> clientClosed{false};
        LoopbackServer server([&](ServerConnection& connection) {
            connection.ReadRequest();
            connection.Send(c.answer);
            if (c.end == Reset) {
                // Resets only after the client has read the answer, so the reset cannot overtake
                // the data.
                connection.WaitUntilRead();
                connection.ResetOnClose();
            } else {
                // Closing the sending side gives the client an orderly end of stream, while the
                // server still waits to see the client close.
                shutdown(connection.Descriptor(), SHUT_WR);
                clientClosed = connection.WaitForClientClose();
            }
        });
        server.ServeHost(kHost);
        QTemporaryDir dir;
        const QString path = dir.filePath("v.flv");
        Write(path, "earlier");
        auto h = MakeHolder();
        // A limit equal to the part: the part fits, and one more byte does not.
        h->http->SetPageLimit(part.size());
        if (c.file)
            h->http->Get(Url("/v.flv"), fw::FolderItem::FromNativePath(path));
        else
            h->http->Get(Url("/page"));
        ASSERT_TRUE(RunUntilEnded(*h));
        // Code 0 expects complete for a file and page otherwise; any other code expects a single
        // error.
        EXPECT_EQ(h->events, QStringList{c.code ? "error" : c.file ? "complete" : "page"});
        if (c.code) EXPECT_EQ(h->errorCode, c.code);
        if (!c.code && !c.file) EXPECT_EQ(h->body, part);
        if (c.end == Reset) {
            ASSERT_FALSE(h->progress.empty());
            EXPECT_EQ(h->progress.back().first, part.size()) << "the part was taken";
        }
        // Only a file request that completed replaces the earlier contents.
        EXPECT_EQ(Contents(path), c.file && !c.code ? part : "earlier");
        EXPECT_EQ(Entries(dir.path()), QStringList{"v.flv"});
        if (c.end == InOrder)
            EXPECT_TRUE(WaitUntil([&] { return clientClosed.load(); })) << "the client closed";
    }
}

TEST(HTTPSocket, AFileThatCannotTakeTheBodyEndsInAnErrorNotInCompletion) {
    LoopbackServer server(Answer("HTTP/1.0 200 OK\r\n\r\n" + QByteArray(300000, 'v')));
    server.ServeHost(kHost);
    auto h = MakeHolder();
    // /dev/full refuses every write, so the target opens but cannot take the body.
    h->http->Get(Url("/v.flv"), fw::FolderItem::FromNativePath("/dev/full"));
    ASSERT_TRUE(RunUntilEnded(*h));
    EXPECT_EQ(h->events, QStringList{"error"});
    EXPECT_EQ(h->errorCode, HTTPSocket::FileNotWritten);
}

TEST(HTTPSocket, ByteCountsStayRightBeyondTwoGibibytes) {
    // 2^31 + 3,000,000 = 2,150,483,648 bytes, more than a signed 32-bit count holds.
    const int64_t size = (int64_t(1) << 31) + 3 * 1000 * 1000;
    LoopbackServer server([&](ServerConnection& c) {
        c.ReadRequest();
        c.Send("HTTP/1.0 200 OK\r\nContent-Length: " + QByteArray::number(qint64(size)) +
               "\r\n\r\n");
        const QByteArray block(1 << 20, '\0');
        // In 1 MiB blocks the size is 2050 full blocks and 902,848 bytes, so the last block is cut
        // to that remainder.
        for (int64_t sent = 0; sent < size; sent += block.size())
            if (!c.Send(block.left(int(std::min<int64_t>(block.size(), size - sent))))) return;
    });
    server.ServeHost(kHost);
    auto h = MakeHolder();
    // /dev/null takes every byte without filling a disk.
    h->http->Get(Url("/big.flv"), fw::FolderItem::FromNativePath("/dev/null"));
    ASSERT_TRUE(RunUntilEnded(*h, 60000));
    EXPECT_EQ(h->events, QStringList{"complete"});
    ASSERT_FALSE(h->progress.empty());
    // Both the received count and the total must equal the full size.
    EXPECT_EQ(h->progress.back(), std::make_pair(size, size));
}

TEST(HTTPSocket, AnAnswersHandlerMayStartTheNextRequest) {
    LoopbackServer server([](ServerConnection& c) {
        // Echoes the request target as the body, so the two answers can be told apart.
        c.Send("HTTP/1.0 200 OK\r\n\r\n" + RequestTarget(c.ReadRequest()));
    });
    server.ServeHost(kHost);
    auto h = MakeHolder();
    QStringList bodies;
    h->http->PageReceived = [&](const QString&, int, const fw::InternetHeaders&,
                                const QString& body) {
        bodies << body;
        // The second Get is issued from inside the handler of the first answer.
        if (bodies.size() == 1) h->http->Get(Url("/second"));
    };
    h->http->Get(Url("/first"));
    ASSERT_TRUE(WaitUntil([&] { return bodies.size() == 2; }));
    EXPECT_EQ(bodies, QStringList({"/first", "/second"}));
}

// As a user who is not root, a file request replaces only what that user could
// have written in place: another user's file refused, another user's link in a
// sticky folder refused although the file it points at is open to all. The
// test prepares the files as root and runs itself again as user 65534.
TEST(HTTPSocket, AsAUserOnlyWhatTheUserCouldWriteIsReplaced) {
    const QString asUser = qEnvironmentVariable("HTTPSOCKET_TEST_AS_USER");
    // Child run: the three refused targets fail inside Get with FileNotCreated, and the file that
    // anyone may write is replaced.
    if (!asUser.isEmpty()) {
        LoopbackServer server(Answer("HTTP/1.0 200 OK\r\n\r\nmine"));
        server.ServeHost(kHost);
        auto h = MakeHolder();
        for (const char* refused : {"shared/theirs.flv", "sticky/v.flv", "closed/new.flv"}) {
            SCOPED_TRACE(refused);
            h->events.clear();
            h->http->Get(Url("/v.flv"), fw::FolderItem::FromNativePath(asUser + "/" + refused));
            EXPECT_EQ(h->events, QStringList{"error"});
            EXPECT_EQ(h->errorCode, HTTPSocket::FileNotCreated);
        }
        h->events.clear();
        h->http->Get(Url("/v.flv"), fw::FolderItem::FromNativePath(asUser + "/shared/open.flv"));
        EXPECT_TRUE(RunUntilEnded(*h));
        EXPECT_EQ(h->events, QStringList{"complete"});
        return;
    }
    // Only root can make files owned by another user and then switch to that user.
    if (geteuid() != 0) GTEST_SKIP() << "making another user's files needs root";
    const QString setpriv = QStandardPaths::findExecutable("setpriv");
    if (setpriv.isEmpty()) GTEST_SKIP() << "setpriv is not installed";

    const uid_t user = 65534;
    QTemporaryDir dir;
    auto folder = [&](const QString& name, mode_t mode) {
        QDir().mkdir(dir.filePath(name));
        chmod(QFile::encodeName(dir.filePath(name)).constData(), mode);
    };
    auto file = [&](const QString& name, mode_t mode) {
        Write(dir.filePath(name), name.toUtf8());
        chmod(QFile::encodeName(dir.filePath(name)).constData(), mode);
    };
    // The empty name sets the temporary folder itself to 0755, so the child can reach the
    // subfolders.
    folder("", 0755);
    folder("shared", 0777);
    // 01777 lets anyone write and sets the sticky bit, so only a name's owner may remove or rename
    // it.
    folder("sticky", 01777);
    // closed belongs to root with 0755, so the user can create nothing in it.
    folder("closed", 0755);
    folder("run", 0700);
    // run is the user's private place for HOME and temporary files.
    chown(QFile::encodeName(dir.filePath("run")).constData(), user, user);
    file("shared/theirs.flv", 0644);
    file("shared/open.flv", 0666);
    file("shared/linked.flv", 0666);
    // A root-owned link in the sticky folder, pointing at a file that anyone may write.
    QFile::link(dir.filePath("shared/linked.flv"), dir.filePath("sticky/v.flv"));

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HTTPSOCKET_TEST_AS_USER", dir.path());
    for (const char* place : {"HOME", "TMPDIR", "XDG_RUNTIME_DIR"})
        env.insert(place, dir.filePath("run"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    // Runs this same test binary again with only this test selected, under the user's ids and with
    // no extra groups. The environment variable switches it to the child run.
    child.start(setpriv, {"--reuid=" + QString::number(user), "--regid=" + QString::number(user),
                          "--clear-groups", QFileInfo("/proc/self/exe").symLinkTarget(),
                          "--gtest_filter=HTTPSocket.AsAUserOnlyWhatTheUserCouldWriteIsReplaced"});
    ASSERT_TRUE(child.waitForFinished(60000));
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0);

    struct stat theirs {};
    lstat(QFile::encodeName(dir.filePath("shared/theirs.flv")).constData(), &theirs);
    EXPECT_EQ(Contents(dir.filePath("shared/theirs.flv")), "shared/theirs.flv");
    // The refused file kept its contents, owner and mode.
    EXPECT_EQ(theirs.st_uid, 0u);
    EXPECT_EQ(theirs.st_mode & 07777, 0644u);
    EXPECT_EQ(QFileInfo(dir.filePath("sticky/v.flv")).symLinkTarget(),
              dir.filePath("shared/linked.flv"));
    EXPECT_EQ(Contents(dir.filePath("shared/linked.flv")), "shared/linked.flv");
    EXPECT_EQ(Contents(dir.filePath("shared/open.flv")), "mine");
    // The replaced file now belongs to the user, yet keeps the 0666 mode of the file it replaced.
    EXPECT_EQ(QFileInfo(dir.filePath("shared/open.flv")).ownerId(), user);
    EXPECT_EQ(Mode(dir.filePath("shared/open.flv")), 0666u);
    // No part files remain in either folder.
    EXPECT_EQ(Entries(dir.filePath("shared")),
              QStringList({"linked.flv", "open.flv", "theirs.flv"}));
    EXPECT_EQ(Entries(dir.filePath("sticky")), QStringList{"v.flv"});
    EXPECT_EQ(Entries(dir.filePath("closed")), QStringList{});
}

// The end of the header block is found wherever the pieces of the answer split it.
TEST(HTTPSocket, AHeaderBlockMayEndAcrossPieces) {
    const QByteArray answers[] = {"HTTP/1.0 200 OK\r\nX-Part: one\r\n\r\nbody",
                                  "HTTP/1.0 200 OK\nX-Part: one\n\nbody"};
    for (const QByteArray& answer : answers) {
        const int end = answer.indexOf("body");
        // Splits at every place from four bytes before the body up to its first byte, covering
        // cuts inside and just before the blank line.
        for (int split = end - 4; split <= end; ++split) {
            SCOPED_TRACE(answer.left(split).toStdString());
            std::atomic<bool> separate{true};
            LoopbackServer server([&](ServerConnection& c) {
                c.ReadRequest();
                c.Send(answer.left(split));
                // Records whether the client read the first piece before the second was sent.
                separate = c.WaitUntilRead();
                c.Send(answer.mid(split));
            });
            server.ServeHost(kHost);
            auto h = MakeHolder();
            h->http->Get(Url("/page"));
            ASSERT_TRUE(RunUntilEnded(*h));
            EXPECT_TRUE(separate) << "the pieces were read one by one";
            ASSERT_EQ(h->events, QStringList{"page"});
            EXPECT_EQ(h->headers.Value("X-Part"), "one");
            EXPECT_EQ(h->body, "body");
        }
    }
}

// A page larger than the socket's limit is an error, and the socket stops
// taking it at once: the server cannot send the rest. A file has no limit.
TEST(HTTPSocket, APageBeyondTheSocketsLimitIsNotRead) {
    const int64_t large = 40 * 1000 * 1000;
    struct Case {
        const char* name;
        QByteArray head;
        int64_t bodySize;
        QStringList events;
    };
    // With the limit at 16, 16 bytes pass with or without a length. 17 bytes without a length
    // fail, and so does a declared length of 40,000,000.
    const Case cases[] = {
        {"at the limit", "HTTP/1.0 200 OK\r\nContent-Length: 16\r\n\r\n", 16, {"page"}},
        {"at the limit, without length", "HTTP/1.0 200 OK\r\n\r\n", 16, {"page"}},
        {"one byte beyond it", "HTTP/1.0 200 OK\r\n\r\n", 17, {"error"}},
        {"a length beyond it",
         "HTTP/1.0 200 OK\r\nContent-Length: 40000000\r\n\r\n",
         large,
         {"error"}},
        {"far beyond it, without length", "HTTP/1.0 200 OK\r\n\r\n", large, {"error"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Stays -1 until the server script finishes, and becomes 0 if even the head could not be
        // sent.
        std::atomic<int64_t> sent{-1};
        LoopbackServer server([&](ServerConnection& connection) {
            connection.ReadRequest();
            // Stores what SendFill returns, compared below with the size it tried to send.
            sent = connection.Send(c.head) ? connection.SendFill('x', c.bodySize) : 0;
        });
        server.ServeHost(kHost);
        auto h = MakeHolder();
        // A new socket starts at DefaultPageLimit.
        EXPECT_EQ(h->http->PageLimit(), HTTPSocket::DefaultPageLimit);
        h->http->SetPageLimit(16);
        h->http->Get(Url("/page"));
        ASSERT_TRUE(RunUntilEnded(*h, 20000));
        EXPECT_EQ(h->events, c.events);
        if (c.events == QStringList{"page"})
            EXPECT_EQ(h->body, QString(c.bodySize, 'x'));
        else
            EXPECT_EQ(h->errorCode, HTTPSocket::AnswerTooLarge);
        ASSERT_TRUE(WaitUntil([&] { return sent >= 0; }, 20000));
        if (c.bodySize == large) EXPECT_LT(sent, large) << "the socket hung up";
    }

    QTemporaryDir dir;
    LoopbackServer server(Answer("HTTP/1.0 200 OK\r\n\r\n" + QByteArray(1000, 'v')));
    server.ServeHost(kHost);
    auto h = MakeHolder();
    h->http->SetPageLimit(16);
    // A download to a file ignores the limit of 16 and keeps all 1000 bytes.
    h->http->Get(Url("/v.flv"), fw::FolderItem::FromNativePath(dir.filePath("v.flv")));
    ASSERT_TRUE(RunUntilEnded(*h));
    EXPECT_EQ(h->events, QStringList{"complete"});
    EXPECT_EQ(QFileInfo(dir.filePath("v.flv")).size(), 1000);
}
