#include "VideoSite.h"
#include "download/frmYouTube.h"
#include "fixtures/Media.h"
#include "framework/MsgBox.h"
#include "framework/WindowRegistry.h"
#include "support/Vexaro.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <csignal>
#include <deque>
#include <gtest/gtest.h>
#include <optional>
#include <sys/resource.h>

namespace {

const QString kPage = "http://www.youtube.com/watch?v=abc&feature=related";
const QString kNoMarker = "Could not find the t parameter. YouTube download algorith is broken.";
const QString kNoRedirect = "Could not get the redirect URL. YouTube download algorith is broken.";
const QString kNoLocation =
    "Could not get the Location URL from HTTP header. YouTube download algorith is broken.";
const QString kNotCreated = "Download file could not be created. Please reselect a location to "
                            "save the YouTube video.";
const QString kConnection =
    "A connection error has occured. Please check your Internet connection.";
const QString kOverwrite = "Ouput File exist. Is it OK to overwrite?";

QByteArray Contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

void Write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
}

// Every name in the folder, hidden ones too.
QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

// The download window against a loopback video site, with the user's home
// (and so the Desktop) in a temporary folder. Message boxes are recorded and
// questions answered from a list (Yes when it runs out).
class VideoDownload : public ::testing::Test {
  protected:
    void SetUp() override {
        qputenv("HOME", home.path().toUtf8());
        qunsetenv("XDG_CONFIG_HOME");
        fw::SetMsgBoxResponder([this](const QString& text, int buttons, const QString&) {
            shown << text;
            if (buttons != 36) return int(fw::MsgBoxOK);
            if (answers.empty()) return int(fw::MsgBoxYes);
            const int answer = answers.front();
            answers.pop_front();
            return answer;
        });
        w = StartVexaro();
        y = frmYouTube();
    }
    void TearDown() override {
        if (y && !y->IsClosed()) y->Close();
        w->lstIn->DeleteAllRows();
        fw::SetMsgBoxResponder(nullptr);
    }

    QString Desktop(const QString& name = "") const { return home.filePath("Desktop/" + name); }
    static QString Colon(const QString& native) {
        return fw::FolderItem::FromNativePath(native)->AbsolutePath();
    }
    // Types the address and target and presses "Download".
    void Press(const QString& address = kPage, const QString& target = "auto") {
        y->txtIn->SetText(address);
        y->txtOut->SetText(target);
        QTest::mouseClick(y->btnDown, Qt::LeftButton);
    }
    bool WaitForMessage(int count = 1) {
        return WaitUntil([&] { return shown.size() >= count; });
    }
    // Presses "Download" and waits until the redirect request is held at the site.
    bool PressAndHoldTheRedirect() {
        site.redirect = [this](ServerConnection& c) {
            site.WaitAtGate();
            c.Send(VideoSite::Redirect());
        };
        Press();
        return WaitUntil([&] { return Requests("/get_video") == 1; });
    }
    int Requests(const QByteArray& prefix) const {
        int n = 0;
        for (const QByteArray& target : site.Targets())
            n += target.startsWith(prefix);
        return n;
    }

    QTemporaryDir home;
    VideoSite site;
    std::shared_ptr<ui::Window1> w;
    std::shared_ptr<ui::frmYouTube> y;
    QStringList shown;
    std::deque<int> answers;
};

} // namespace

// The whole road through the main window's "YouTube" button, then a conversion.
TEST_F(VideoDownload, AVideoLandsInTheInputListAndConverts) {
    QTemporaryDir media;
    site.video = Contents(fixtures::makeClip(media.path(), "clip.flv", 2));
    ASSERT_GT(site.video.size(), 1000);
    site.page = [](ServerConnection& c) {
        c.Send(HttpAnswer("200 OK", VideoSite::Page("My%20first%3A clip", "vjVQa1PpcFP")));
    };
    y->Close();
    y.reset();

    std::vector<QString> captions;
    QTimer::singleShot(0, [&] {
        auto window = frmYouTube();
        // The window owns its socket's handler: a shared pointer there would keep it forever.
        window->HTTP->ReceiveProgress = [&, own = window.get()](int64_t r, int64_t t,
                                                                const QByteArray& p) {
            own->HTTP_ReceiveProgress(r, t, p);
            captions.push_back(own->btnDown->Caption());
        };
        window->txtIn->SetText(kPage);
        QTest::mouseClick(window->btnDown, Qt::LeftButton);
        QTimer::singleShot(20000, [window] { window->Close(); }); // a failing test ends too
    });
    QTest::mouseClick(w->btnYouTibe, Qt::LeftButton);

    ASSERT_TRUE(shown.isEmpty()) << shown.join("|").toStdString();
    EXPECT_EQ(fw::RegisteredWindow("frmYouTube.frmYouTube"), nullptr) << "the window closed";
    EXPECT_EQ(site.Targets(),
              QList<QByteArray>({"/watch?v=abc&feature=related",
                                 "/get_video?video_id=abc&t=vjVQa1PpcFP", "/files/clip.flv"}));
    const QString target = Desktop("My first- clip.flv");
    EXPECT_EQ(Contents(target), site.video);
    ASSERT_EQ(w->lstIn->ListCount(), 1);
    EXPECT_EQ(w->lstIn->Cell(0, 0), "/Volumes/Root" + target);
    for (int cell = 1; cell < 8; ++cell)
        EXPECT_EQ(w->lstIn->Cell(0, cell), "");
    EXPECT_EQ(w->txtOut->Text(), "/Volumes/Root" + Desktop("My first- clip"));
    EXPECT_EQ(w->popMode->Text(), "Mobile Video - 3GP Video");
    ASSERT_FALSE(captions.empty());
    EXPECT_EQ(captions.back(), "100%");

    QTest::mouseClick(w->btnConvert, Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([&] { return w->lblStatus->Text() == "Conversion Done!"; }, 60000));
    EXPECT_EQ(w->FilesNotOK, 0);
    EXPECT_GT(QFileInfo(Desktop("My first- clip.3gp")).size(), 1000);
    ASSERT_TRUE(WaitUntil([&] { return w->tProgress->Mode() == 0 && w->fProg->Left() == 0; }));
    QTest::mouseClick(w->btnOK, Qt::LeftButton);
    EXPECT_TRUE(WaitUntil([&] { return w->btnYouTibe->Enabled(); })) << "the window given back";
}

// The checks of "Download" run before any request, in their order.
TEST_F(VideoDownload, PressChecksStopBeforeAnyRequest) {
    QTemporaryDir dir;
    const QString existing = dir.filePath("old.flv");
    Write(existing, "old");
    QDir().mkdir(dir.filePath("folder"));
    QFile::link(dir.filePath("folder"), dir.filePath("linked folder"));
    QFile::link(dir.filePath("missing.flv"), dir.filePath("dangling.flv"));
    const QString noAccess = "Please select a destination that you have write access.";
    const struct {
        QString address, target;
        std::deque<int> answers;
        QStringList messages;
        bool requested;
    } cases[] = {
        {kPage, "", {}, {"Please select a location to save the YouTube video."}, false},
        {"no id here", "", {}, {"Please select a location to save the YouTube video."}, false},
        {kPage, Colon(existing), {fw::MsgBoxNo}, {kOverwrite}, false},
        {kPage, Colon(existing), {fw::MsgBoxYes}, {kOverwrite}, true},
        {kPage,
         "Root" + QString(dir.path()).replace('/', ':') + ":missing:x.flv",
         {},
         {"Please select a destination that you have write access."},
         false},
        {kPage,
         dir.filePath("x.flv"),
         {},
         {"Please select a destination that you have write access."},
         false},
        // A folder is not asked about; a link is, also one to nothing.
        {kPage, Colon(dir.filePath("folder")), {}, {noAccess}, false},
        {kPage, Colon(dir.filePath("linked folder")), {}, {noAccess}, false},
        {kPage, Colon(dir.filePath("dangling.flv")), {fw::MsgBoxNo}, {kOverwrite}, false},
        {kPage, Colon(dir.filePath("dangling.flv")), {fw::MsgBoxYes}, {kOverwrite}, true},
        {"http://www.youtube.com/watch?id=abc",
         "auto",
         {},
         {"Please insert a valid YouTube URL."},
         false},
        {"http://www.youtube.com/watch?id=abc",
         "AUTO",
         {},
         {"Please insert a valid YouTube URL."},
         false},
    };
    for (const auto& c : cases) {
        y = frmYouTube();
        shown.clear();
        answers = c.answers;
        Press(c.address, c.target);
        EXPECT_EQ(shown, c.messages) << c.target.toStdString();
        EXPECT_EQ(y->HTTP->IsConnected(), c.requested) << c.target.toStdString();
        EXPECT_EQ(y->bar->Maximum(), c.requested ? 0 : 100);
        EXPECT_EQ(y->vVar, c.requested ? "abc" : "");
        y->Close();
    }
    EXPECT_EQ(Contents(existing), "old");
    EXPECT_EQ(Entries(dir.path()),
              QStringList({"dangling.flv", "folder", "linked folder", "old.flv"}));
}

// The id is what follows the first "v=", up to the next "&".
TEST_F(VideoDownload, TheVideoIdGoesIntoTheRedirectRequest) {
    site.redirect = [](ServerConnection& c) {
        c.Send(HttpAnswer("302 Found", "", "Location: x\r\n"));
    };
    const struct {
        QString address;
        QByteArray request;
    } cases[] = {
        {"http://www.youtube.com/watch?v=abc&feature=x&v=zzz", "/get_video?video_id=abc&t=TOKEN"},
        {"http://www.youtube.com/watch?v=abc", "/get_video?video_id=abc&t=TOKEN"},
        {"http://www.youtube.com/watch?v=", "/get_video?video_id=&t=TOKEN"},
        {"http://www.youtube.com/watch?nav=1&v=abc", "/get_video?video_id=1&t=TOKEN"},
    };
    for (const auto& c : cases) {
        y = frmYouTube();
        shown.clear();
        Press(c.address, "auto");
        ASSERT_TRUE(WaitForMessage());
        EXPECT_EQ(shown, QStringList({kNoRedirect}));
        EXPECT_EQ(site.Targets().last(), c.request) << c.address.toStdString();
        y->Close();
    }
}

// "auto" names the file on the Desktop after the page title, as one file name.
TEST_F(VideoDownload, TheTitleNamesTheFileOnTheDesktop) {
    site.redirect = [](ServerConnection& c) { c.Send(HttpAnswer("302 Found", "")); };
    const QByteArray longTitle = QString(300, QChar(0xE9)).toUtf8();
    // Names are cut between characters to 255 bytes with ".flv".
    const auto a = [](int n) { return QByteArray(n, 'a'); };
    const QByteArray eAcute = "\xC3\xA9", clapper = "\xF0\x9F\x8E\xAC";
    const struct {
        QByteArray title;
        QString name;
    } cases[] = {
        {a(249) + eAcute, a(249) + "\u00e9.flv"},
        {a(250) + eAcute + "b", a(250) + ".flv"},
        {a(250) + "%C3%A9", a(250) + ".flv"},
        {a(247) + clapper, a(247) + clapper + ".flv"},
        {a(248) + clapper, a(248) + ".flv"},
        {QByteArray("%F0%9F%8E%AC").repeated(1000), QString(clapper).repeated(62) + ".flv"},
        {QByteArray(".%2e%2E").repeated(100000) + "Clip", "Clip.flv"},
        {a(1000000), a(251) + ".flv"},
        {"Clip", "Clip.flv"},
        {"Caf%C3%A9%20%26%20more", "Caf\u00e9 & more.flv"},
        {"a:b/c", "a-b-c.flv"},
        {"%2Fetc%2Fpasswd%00", "-etc-passwd-.flv"},
        {"", "abc.flv"},
        {"...", "abc.flv"},
        {"..hidden", "hidden.flv"},
        {longTitle, QString(125, QChar(0xE9)) + ".flv"},
    };
    for (const auto& c : cases) {
        site.page = [&](ServerConnection& s) {
            s.Send(HttpAnswer("200 OK", VideoSite::Page(c.title, "T")));
        };
        y = frmYouTube();
        shown.clear();
        Press(kPage, "AUTO");
        ASSERT_TRUE(WaitForMessage());
        EXPECT_EQ(y->txtOut->Text(), Colon(Desktop()) + c.name) << c.title.left(300).toStdString();
        y->Close();
    }
}

// The token ends at the next quote; one that runs on is taken as one without an
// end, and so is empty.
TEST_F(VideoDownload, ATokenThatRunsOnIsNotSent) {
    const struct {
        QByteArray page, request;
    } cases[] = {
        {VideoSite::Page("Clip", QByteArray(1024, 't')),
         "/get_video?video_id=abc&t=" + QByteArray(1024, 't')},
        {VideoSite::Page("Clip", QByteArray(1025, 't')), "/get_video?video_id=abc&t="},
        {"<title>Clip</title>\"t\": \"" + QByteArray(100, 't'), "/get_video?video_id=abc&t="},
    };
    site.redirect = [](ServerConnection& c) { c.Send(HttpAnswer("302 Found", "")); };
    for (const auto& c : cases) {
        site.page = [&](ServerConnection& s) { s.Send(HttpAnswer("200 OK", c.page)); };
        y = frmYouTube();
        shown.clear();
        Press();
        ASSERT_TRUE(WaitForMessage());
        EXPECT_EQ(site.Targets().last(), c.request);
        y->Close();
    }
}

// Each failure of the exchange shows its message and leaves its step behind.
TEST_F(VideoDownload, AnswersThatStopTheExchange) {
    const VideoSite::Answer pageWithoutMarker = [](ServerConnection& c) {
        c.Send(HttpAnswer("200 OK", "<title>Clip</title> no token here"));
    };
    const VideoSite::Answer emptyToken = [](ServerConnection& c) {
        c.Send(HttpAnswer("200 OK", VideoSite::Page("Clip", "")));
    };
    const VideoSite::Answer found302 = [](ServerConnection& c) {
        c.Send(HttpAnswer("302 Found", "", "Location: " + VideoSite::FileLocation() + "\r\n"));
    };
    const VideoSite::Answer noLocation = [](ServerConnection& c) {
        c.Send(HttpAnswer("303 See Other", ""));
    };
    const struct {
        const char* name;
        VideoSite::Answer page, redirect;
        QString message, tVar;
        QStringList requests;
    } cases[] = {
        {"no marker", pageWithoutMarker, nullptr, kNoMarker, "", {"/watch"}},
        // The redirect's answer is then taken for a page and has no marker.
        {"empty token",
         emptyToken,
         nullptr,
         kNoMarker,
         "",
         {"/watch", "/get_video?video_id=abc&t="}},
        {"302", nullptr, found302, kNoRedirect, "TOKEN", {"/watch", "/get_video"}},
        {"no Location", nullptr, noLocation, kNoLocation, "TOKEN", {"/watch", "/get_video"}},
    };
    for (const auto& c : cases) {
        VideoSite own;
        if (c.page) own.page = c.page;
        if (c.redirect) own.redirect = c.redirect;
        y = frmYouTube();
        shown.clear();
        Press();
        ASSERT_TRUE(WaitForMessage()) << c.name;
        EXPECT_EQ(shown, QStringList({c.message})) << c.name;
        EXPECT_EQ(y->tVar, c.tVar) << c.name;
        EXPECT_FALSE(y->bReady) << c.name;
        EXPECT_EQ(y->bar->Maximum(), 100) << c.name;
        EXPECT_EQ(y->btnDown->Caption(), "Download") << c.name;
        EXPECT_TRUE(y->txtOut->Enabled() && y->txtIn->Enabled() && y->btnDown->Enabled() &&
                    y->btnBrowse->Enabled())
            << c.name;
        const QList<QByteArray> targets = own.Targets();
        ASSERT_EQ(targets.size(), c.requests.size()) << c.name;
        for (int i = 0; i < targets.size(); ++i)
            EXPECT_TRUE(targets[i].startsWith(c.requests[i].toUtf8())) << c.name;
        y->Close();
    }
    EXPECT_EQ(w->lstIn->ListCount(), 0);
}

// Without the marker the window stays in the page step: the next press starts afresh.
TEST_F(VideoDownload, APageWithoutTheMarkerCanBeTriedAgain) {
    bool marker = false;
    site.page = [&](ServerConnection& c) {
        c.Send(
            HttpAnswer("200 OK", marker ? VideoSite::Page("Clip", "TOKEN") : "<title>x</title>"));
    };
    Press();
    ASSERT_TRUE(WaitForMessage());
    marker = true;
    QTest::mouseClick(y->btnDown, Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([&] { return w->lstIn->ListCount() == 1; }));
    EXPECT_EQ(shown, QStringList({kNoMarker}));
    EXPECT_EQ(Contents(Desktop("Clip.flv")), site.video);
}

TEST_F(VideoDownload, AConnectionRefusedLeavesTheBarBusy) {
    Press("http://127.0.0.1:1/watch?v=abc");
    ASSERT_TRUE(WaitForMessage());
    EXPECT_EQ(shown, QStringList({kConnection}));
    EXPECT_EQ(y->bar->Maximum(), 0);
    EXPECT_TRUE(y->btnDown->Enabled());
    EXPECT_EQ(y->tVar, "");
}

// A second press while the redirect request runs abandons it; the page that
// comes back is then read as the redirect answer.
TEST_F(VideoDownload, ASecondPressDuringTheRedirectRequest) {
    ASSERT_TRUE(PressAndHoldTheRedirect());
    QTest::mouseClick(y->btnDown, Qt::LeftButton);
    ASSERT_TRUE(WaitForMessage());
    site.OpenGate();
    EXPECT_EQ(shown, QStringList({kNoRedirect}));
    EXPECT_EQ(Requests("/watch"), 2);
    EXPECT_FALSE(y->bReady);
    EXPECT_EQ(Requests("/files/"), 0);
}

// The file field stays editable until the redirect answer; a target that then
// cannot be created stops the exchange with every control but "Close" disabled.
TEST_F(VideoDownload, ATargetChangedDuringTheRedirectThatCannotBeCreated) {
    ASSERT_TRUE(PressAndHoldTheRedirect());
    EXPECT_EQ(y->txtOut->Text(), Colon(Desktop()) + "Clip.flv");
    y->txtOut->SetText(Colon(home.path()) + "missing:x.flv");
    site.OpenGate();
    ASSERT_TRUE(WaitForMessage());
    EXPECT_EQ(shown, QStringList({kNotCreated}));
    EXPECT_TRUE(y->bReady);
    EXPECT_FALSE(y->txtOut->Enabled() || y->txtIn->Enabled() || y->btnDown->Enabled() ||
                 y->btnBrowse->Enabled());
    EXPECT_TRUE(y->btnClose->Enabled());
    EXPECT_EQ(Requests("/files/"), 0);
    QTest::mouseClick(y->btnClose, Qt::LeftButton);
    EXPECT_TRUE(y->IsClosed());
    EXPECT_EQ(w->lstIn->ListCount(), 0);
}

// A file answer with an error status is still taken for the video.
TEST_F(VideoDownload, AFileAnswerWithAnErrorStatusIsListed) {
    site.file = [](ServerConnection& c) { c.Send(HttpAnswer("404 Not Found", "gone")); };
    Press();
    ASSERT_TRUE(WaitUntil([&] { return y->IsClosed(); }));
    EXPECT_EQ(Contents(Desktop("Clip.flv")), "gone");
    EXPECT_EQ(w->lstIn->ListCount(), 1);
}

// Without a Content-length the percentage stays at 0 until the file is complete.
TEST_F(VideoDownload, AFileWithoutLengthShowsNoPercentage) {
    QTemporaryDir dir;
    const QString target = dir.filePath("clip.flv");
    const QByteArray half(10000, 'a');
    site.file = [&](ServerConnection& c) {
        c.Send(HttpAnswer("200 OK", half, "", false));
        site.WaitAtGate();
        c.Send(half);
    };
    Press(kPage, Colon(target));
    ASSERT_TRUE(WaitUntil([&] { return y->btnDown->Caption() == "0%"; }));
    EXPECT_EQ(y->bar->Maximum(), 100);
    EXPECT_EQ(y->bar->Value(), 0);
    site.OpenGate();
    ASSERT_TRUE(WaitUntil([&] { return y->IsClosed(); }));
    EXPECT_EQ(Contents(target), half + half);
    EXPECT_EQ(w->lstIn->Cell(0, 0), "/Volumes/Root" + target);
    EXPECT_EQ(w->txtOut->Text(), "/Volumes/Root" + dir.filePath("clip"));
}

// Half of a 50,000,000-byte file shows 50%; a transfer that then breaks off is
// a connection error: nothing is listed and no unfinished file is left.
TEST_F(VideoDownload, AFileThatBreaksOffHalfway) {
    site.file = [&](ServerConnection& c) {
        c.Send("HTTP/1.0 200 OK\r\nContent-Length: 50000000\r\n\r\n");
        c.Send(QByteArray(25000000, 'v'));
        site.WaitAtGate();
    };
    Press();
    ASSERT_TRUE(WaitUntil([&] { return y->btnDown->Caption() == "50%"; }, 20000));
    EXPECT_EQ(y->bar->Value(), 50);
    site.OpenGate();
    ASSERT_TRUE(WaitForMessage());
    EXPECT_EQ(shown, QStringList({kConnection}));
    EXPECT_FALSE(y->IsClosed());
    EXPECT_EQ(w->lstIn->ListCount(), 0);
    EXPECT_FALSE(QFile::exists(Desktop("Clip.flv")));
}

namespace {

// While it stands, no file of this process grows beyond bytes: a write past
// that fails (EFBIG, the signal ignored) as it would on a full disk.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigaction(SIGXFSZ, &ignore, &signalBefore_);
        getrlimit(RLIMIT_FSIZE, &before_);
        rlimit limit = before_;
        limit.rlim_cur = std::min(bytes, before_.rlim_max);
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &before_);
        sigaction(SIGXFSZ, &signalBefore_, nullptr);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit before_{};
    struct sigaction signalBefore_ {};
};

} // namespace

// A transfer that fails says why, lists nothing, and leaves the file the user
// agreed to replace as it was, with no unfinished file beside it: a body
// without length cut off by a reset is a connection error, a disk that takes
// no more of the file is a file error.
TEST_F(VideoDownload, AFailedTransferKeepsTheFileItWasToReplace) {
    const QByteArray part(64 * 1024, 'v');
    const rlim_t diskRoom = 1 << 20;
    struct Case {
        const char* name;
        VideoSite::Answer file;
        bool diskFull;
        QString message;
    };
    const Case cases[] = {
        {"reset",
         [&](ServerConnection& c) {
             c.Send(HttpAnswer("200 OK", part, "", false));
             c.WaitUntilRead();
             c.ResetOnClose();
         },
         false, kConnection},
        {"disk full", [&](ServerConnection& c) { c.Send(HttpAnswer("200 OK", part.repeated(48))); },
         true, kNotCreated},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString target = dir.filePath("clip.flv");
        Write(target, "earlier");
        site.file = c.file;
        y = frmYouTube();
        shown.clear();
        std::optional<FileSizeLimit> limit;
        if (c.diskFull) limit.emplace(diskRoom);
        Press(kPage, Colon(target));
        const bool ended = WaitForMessage(2);
        limit.reset();
        ASSERT_TRUE(ended);
        EXPECT_EQ(shown, QStringList({kOverwrite, c.message}));
        EXPECT_EQ(Contents(target), "earlier");
        EXPECT_EQ(Entries(dir.path()), QStringList{"clip.flv"});
        EXPECT_EQ(w->lstIn->ListCount(), 0);
        EXPECT_FALSE(y->IsClosed());
        y->Close();
    }
}

namespace {

// What may stand under the "auto" name before a download: nothing, the user's
// file, a link to a file elsewhere, or a link to nothing.
struct Earlier {
    const char* name;
    enum Kind { Nothing, File, Link, DanglingLink } kind;
};
const Earlier kEarlier[] = {{"nothing", Earlier::Nothing},
                            {"a file", Earlier::File},
                            {"a link to a file elsewhere", Earlier::Link},
                            {"a dangling link", Earlier::DanglingLink}};

// Puts kind under target, with the link's file in elsewhere.
void Prepare(Earlier::Kind kind, const QString& target, const QString& elsewhere) {
    QDir().mkpath(QFileInfo(target).path());
    if (kind == Earlier::File) {
        Write(target, "mine");
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
    }
    if (kind == Earlier::Link) Write(elsewhere + "/theirs.flv", "theirs");
    if (kind == Earlier::Link || kind == Earlier::DanglingLink)
        QFile::link(elsewhere + "/theirs.flv", target);
}

} // namespace

// Closing the window stops a running transfer: what stood under the name stays
// as it was (a link still a link, its file untouched) and no unfinished file
// is left anywhere.
TEST_F(VideoDownload, ClosingDuringTheTransferKeepsWhatStoodUnderTheName) {
    std::atomic<bool> clientClosed{false};
    site.file = [&](ServerConnection& c) {
        c.Send("HTTP/1.0 200 OK\r\nContent-Length: 1000000\r\n\r\n" + QByteArray(1000, 'v'));
        clientClosed = c.WaitForClientClose(10000);
    };
    for (const Earlier& e : kEarlier) {
        SCOPED_TRACE(e.name);
        QTemporaryDir elsewhere;
        const QString target = Desktop("Clip.flv");
        Prepare(e.kind, target, elsewhere.path());
        const QStringList desktopBefore = Entries(Desktop());
        const QStringList elsewhereBefore = Entries(elsewhere.path());
        const QFileInfo before(target);
        y = frmYouTube();
        shown.clear();
        clientClosed = false;
        Press();
        ASSERT_TRUE(WaitUntil([&] { return y->btnDown->Caption() == "0%"; }));
        EXPECT_EQ(shown, e.kind == Earlier::Nothing ? QStringList() : QStringList{kOverwrite});
        EXPECT_EQ(Entries(Desktop()).size(), desktopBefore.size() + 1) << "the partial file";
        QTest::mouseClick(y->btnClose, Qt::LeftButton);
        EXPECT_TRUE(y->IsClosed());
        EXPECT_TRUE(WaitUntil([&] { return clientClosed.load(); }));

        EXPECT_EQ(Entries(Desktop()), desktopBefore);
        EXPECT_EQ(Entries(elsewhere.path()), elsewhereBefore);
        const QFileInfo after(target);
        EXPECT_EQ(after.isSymLink(), before.isSymLink());
        EXPECT_EQ(after.symLinkTarget(), before.symLinkTarget());
        if (e.kind == Earlier::File) {
            EXPECT_EQ(Contents(target), "mine");
            EXPECT_EQ(after.permissions(), before.permissions());
        }
        if (e.kind == Earlier::Link)
            EXPECT_EQ(Contents(elsewhere.filePath("theirs.flv")), "theirs");
        EXPECT_EQ(w->lstIn->ListCount(), 0);
        QFile::remove(target);
    }
}

// A complete transfer replaces what stood under the name with exactly the
// video: a file keeps its permissions, a link becomes a file of its own and
// the file it pointed at is untouched.
TEST_F(VideoDownload, ACompleteTransferReplacesWhatStoodUnderTheName) {
    for (const Earlier& e : kEarlier) {
        SCOPED_TRACE(e.name);
        QTemporaryDir elsewhere;
        const QString target = Desktop("Clip.flv");
        Prepare(e.kind, target, elsewhere.path());
        const QStringList elsewhereBefore = Entries(elsewhere.path());
        const QFile::Permissions permissions = QFileInfo(target).permissions();
        y = frmYouTube();
        Press();
        ASSERT_TRUE(WaitUntil([&] { return y->IsClosed(); }));
        EXPECT_FALSE(QFileInfo(target).isSymLink());
        EXPECT_EQ(Contents(target), site.video);
        if (e.kind == Earlier::File) EXPECT_EQ(QFileInfo(target).permissions(), permissions);
        EXPECT_EQ(Entries(Desktop()), QStringList{"Clip.flv"});
        EXPECT_EQ(Entries(elsewhere.path()), elsewhereBefore);
        if (e.kind == Earlier::Link)
            EXPECT_EQ(Contents(elsewhere.filePath("theirs.flv")), "theirs");
        ASSERT_EQ(w->lstIn->ListCount(), 1);
        EXPECT_EQ(w->lstIn->Cell(0, 0), "/Volumes/Root" + target);
        w->lstIn->DeleteAllRows();
        QFile::remove(target);
    }
}

// An "auto" name that exists on the Desktop is not replaced without asking.
TEST_F(VideoDownload, AnExistingAutoNameIsReplacedOnlyAfterYes) {
    QDir().mkpath(Desktop());
    Write(Desktop("Clip.flv"), "mine");
    answers = {fw::MsgBoxNo};
    Press();
    ASSERT_TRUE(WaitForMessage());
    EXPECT_EQ(shown, QStringList({kOverwrite}));
    EXPECT_EQ(Requests("/get_video"), 0);
    EXPECT_EQ(y->bar->Maximum(), 100);
    EXPECT_EQ(y->tVar, "");
    EXPECT_EQ(y->txtOut->Text(), Colon(Desktop("Clip.flv")));
    EXPECT_EQ(Contents(Desktop("Clip.flv")), "mine");

    // The field now names the file: the press asks, and Yes replaces it.
    answers = {fw::MsgBoxYes};
    QTest::mouseClick(y->btnDown, Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([&] { return y->IsClosed(); }));
    EXPECT_EQ(shown, QStringList({kOverwrite, kOverwrite}));
    EXPECT_EQ(Contents(Desktop("Clip.flv")), site.video);
    EXPECT_EQ(w->lstIn->ListCount(), 1);
}

// A folder under the "auto" name is refused like a typed one, before the redirect.
TEST_F(VideoDownload, AFolderUnderTheAutoNameIsRefused) {
    QDir().mkpath(Desktop("Clip.flv"));
    Press();
    ASSERT_TRUE(WaitForMessage());
    EXPECT_EQ(shown, QStringList({"Please select a destination that you have write access."}));
    EXPECT_EQ(Requests("/get_video"), 0);
    EXPECT_EQ(y->bar->Maximum(), 100);
    EXPECT_EQ(y->tVar, "");
    EXPECT_TRUE(QFileInfo(Desktop("Clip.flv")).isDir());
}
