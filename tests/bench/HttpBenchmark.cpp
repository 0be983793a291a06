// Downloads through HTTPSocket for the download benchmark (bench_http.sh).
//   http_benchmark serve <file>       serves the file to every request on a loopback
//                                     port, prints the port, runs until stdin ends
//   http_benchmark fetch <url> <file> downloads url into file, prints the wall time,
//                                     the resident memory before and its peak
#include "framework/HTTPSocket.h"
#include "framework/Runtime.h"
#include "framework/Window.h"
#include "support/LoopbackServer.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <cstdio>
#include <fcntl.h>
#include <iostream>
#include <string>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Holds the socket as a window control. The socket is made by CreateControls when Fetch calls
// Construct, so http stays null until then.
class Holder : public fw::Window {
  public:
    fw::HTTPSocket* http = nullptr;

  protected:
    void CreateControls() override { http = NewControl<fw::HTTPSocket>("HTTP"); }
};

// A /proc/self/status figure in KiB.
long StatusKiB(const char* key) {
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key)) return line.mid(qstrlen(key)).trimmed().split(' ')[0].toLong();
    return -1;
}

int Serve(const char* path) {
    // Each connection reads the request and then sends the whole file with a Content-Length
    // header, whatever was asked for.
    LoopbackServer server([path](ServerConnection& c) {
        c.ReadRequest();
        const int fd = open(path, O_RDONLY);
        struct stat info {};
        // If the file cannot be opened, fstat fails on descriptor -1, info stays zeroed, and the
        // answer carries Content-Length 0 with no body.
        fstat(fd, &info);
        c.Send("HTTP/1.0 200 OK\r\nContent-Length: " + QByteArray::number(qint64(info.st_size)) +
               "\r\n\r\n");
        off_t offset = 0;
        while (offset < info.st_size)
            if (sendfile(c.Descriptor(), fd, &offset, info.st_size - offset) <= 0) break;
        close(fd);
    });
    std::printf("%d\n", server.Port());
    // Flushed so that a reader of the pipe gets the port at once, while the server keeps running.
    std::fflush(stdout);
    std::string line;
    while (std::getline(std::cin, line)) {
    }
    return 0;
}

int Fetch(int argc, char** argv) {
    fw::RuntimeStart(argc, argv, {"Vexaro", 1, 0, 0});
    // Read before the window and socket exist, so the printed VmHWM peak includes them and the
    // download.
    const long before = StatusKiB("VmRSS:");
    auto holder = std::make_shared<Holder>();
    holder->Construct();
    QEventLoop loop;
    // Stays 1 unless DownloadComplete fires. Error only prints its code and quits the loop.
    int result = 1;
    holder->http->DownloadComplete = [&](const QString&, int, const fw::InternetHeaders&,
                                         fw::FolderItemPtr) {
        result = 0;
        loop.quit();
    };
    holder->http->Error = [&](int code) {
        std::fprintf(stderr, "error %d\n", code);
        loop.quit();
    };
    QElapsedTimer clock;
    clock.start();
    holder->http->Get(argv[2], fw::FolderItem::FromNativePath(argv[3]));
    loop.exec();
    std::printf("seconds %.3f rss_before_kib %ld peak_rss_kib %ld\n", clock.nsecsElapsed() / 1e9,
                before, StatusKiB("VmHWM:"));
    holder.reset();
    fw::RuntimeShutdown();
    return result;
}

} // namespace

int main(int argc, char** argv) {
    // Any other argument count or mode prints the usage and returns 2.
    if (argc == 3 && std::string(argv[1]) == "serve") return Serve(argv[2]);
    if (argc == 4 && std::string(argv[1]) == "fetch") return Fetch(argc, argv);
    std::fprintf(stderr, "usage: http_benchmark serve <file> | fetch <url> <file>\n");
    return 2;
}
