// Wall time of the download window's page step (reading the video page and
// naming the file after its title) for pages whose title fills the page cap.
// The page comes from a loopback video site through the real window; the time
// of the transfer is printed beside that of the step.
// Usage: title_benchmark [rounds=3] [title bytes ...]; without sizes, a title of
// a million bytes and the largest that the page cap allows.
#include "download/VideoSite.h"
#include "download/frmYouTube.h"
#include "framework/MsgBox.h"
#include "framework/Runtime.h"
#include "shell/Startup.h"
#include "support/Vexaro.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// A title of about bytes bytes made of unit, ending with tail.
QByteArray Title(const QByteArray& unit, qsizetype bytes, const QByteArray& tail = "") {
    QByteArray title = unit.repeated((bytes - tail.size()) / unit.size());
    return title + tail;
}

struct Timing {
    double transfer = -1, step = -1;
    QString name;
};

// Downloads the page through a new download window up to the redirect request.
Timing PageStep(VideoSite& site, const QByteArray& page) {
    site.page = [&](ServerConnection& c) { c.Send(HttpAnswer("200 OK", page)); };
    site.redirect = [](ServerConnection& c) { c.Send(HttpAnswer("302 Found", "")); };
    auto y = frmYouTube();
    ui::frmYouTube* window = y.get();
    Timing timing;
    QElapsedTimer clock;
    bool done = false;
    y->HTTP->PageReceived = [&, window](const QString& url, int status,
                                        const fw::InternetHeaders& headers, const QString& body) {
        if (window->tVar != "") return;
        timing.transfer = clock.nsecsElapsed() / 1e9;
        clock.restart();
        window->HTTP_PageReceived(url, status, headers, body);
        timing.step = clock.nsecsElapsed() / 1e9;
        timing.name = window->txtOut->Text().section(':', -1);
        done = true;
    };
    y->txtIn->SetText("http://www.youtube.com/watch?v=abc");
    y->txtOut->SetText("auto");
    clock.start();
    y->btnDown_Action();
    if (!QTest::qWaitFor([&] { return done; }, 600000)) std::fprintf(stderr, "no page step\n");
    y->Close();
    return timing;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    fw::RuntimeStart(argc, argv, {"Vexaro", 1, 0, 0});
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
    const qsizetype room = fw::HTTPSocket::DefaultPageLimit - VideoSite::Page("", "TOKEN").size();
    std::vector<qsizetype> sizes;
    for (int i = 2; i < argc; ++i)
        sizes.push_back(std::min<qsizetype>(atoll(argv[i]), room));
    if (sizes.empty()) sizes = {1000000, room};

    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    fw::SetMsgBoxResponder([](const QString&, int, const QString&) { return int(fw::MsgBoxOK); });
    auto w = StartVexaro();
    VideoSite site;
    int result = 0;
    for (const qsizetype bytes : sizes) {
        const struct {
            const char* kind;
            QByteArray title;
        } titles[] = {
            {"letters", Title("a", bytes)},
            {"percent escapes", Title("%C3%A9", bytes)},
            {"two-byte characters", Title("\xC3\xA9", bytes)},
            {"four-byte characters", Title("\xF0\x9F\x8E\xAC", bytes)},
            {"dots before one letter", Title(".", bytes, "a")},
        };
        std::printf("titles of %lld bytes (pages of at most %lld), medians of %d rounds\n",
                    static_cast<long long>(bytes),
                    static_cast<long long>(fw::HTTPSocket::DefaultPageLimit), rounds);
        for (const auto& t : titles) {
            const QByteArray page = VideoSite::Page(t.title, "TOKEN");
            std::vector<double> transfer, step;
            QString name;
            for (int round = 0; round < rounds; ++round) {
                const Timing timing = PageStep(site, page);
                transfer.push_back(timing.transfer);
                step.push_back(timing.step);
                name = timing.name;
                if (timing.step < 0 || name.toUtf8().size() > 255) result = 1;
            }
            std::printf("  %-22s transfer %.3f s, page step %.3f s, name of %lld bytes\n", t.kind,
                        Median(transfer), Median(step),
                        static_cast<long long>(name.toUtf8().size()));
        }
    }
    fw::SetMsgBoxResponder(nullptr);
    w.reset();
    _ReleaseModuleObjects();
    return fw::RuntimeShutdown() + result;
}
