/*
 * Tests the update check that the main window starts when it opens. The window asks makerWebHost
 * for /updates/vxrmac.txt. The body starts with three digits, which are compared with the running
 * version's digits written together, and goes on with an address. A higher number makes btnUpdate
 * enabled and bold, with the address as its help tag, and pressing it opens that address. An equal
 * or lower number or a missing number shows "Updated". A non-web address, an answer cut off by a
 * reset or one over 8 KiB leaves the button disabled and italic with kFailed. LoopbackServer
 * answers for makerWebHost, and OpenedAddresses collects what the program would open.
 */
#include "framework/Runtime.h"
#include "framework/ShowURL.h"
#include "framework/WindowRegistry.h"
#include "shell/Settings.h"
#include "support/LoopbackServer.h"
#include "support/Vexaro.h"

#include <gtest/gtest.h>

namespace {

// All five properties are compared together, so one EXPECT_EQ checks the whole look of the button.
struct ButtonState {
    QString caption, helpTag;
    bool enabled, bold, italic;
    bool operator==(const ButtonState& o) const {
        return caption == o.caption && helpTag == o.helpTag && enabled == o.enabled &&
               bold == o.bold && italic == o.italic;
    }
};

// gtest finds this printer through the argument type's namespace, so a failure prints the states
// readably instead of as raw bytes.
void PrintTo(const ButtonState& s, std::ostream* os) {
    *os << '"' << s.caption.toStdString() << "\" tag \"" << s.helpTag.toStdString() << '"'
        << (s.enabled ? " enabled" : " disabled") << (s.bold ? " bold" : "")
        << (s.italic ? " italic" : "");
}

ButtonState StateOf(fw::PushButton* b) {
    return {b->Caption(), b->HelpTag(), b->Enabled(), b->Bold(), b->Italic()};
}

const QString kFailed = "Could not check for updates.";

// Records what the program opens in the user's programs.
struct OpenedAddresses : QStringList {
    OpenedAddresses() {
        fw::SetShowURLResponder([this](const QString& url) { append(url); });
    }
    ~OpenedAddresses() { fw::SetShowURLResponder(nullptr); }
};

} // namespace

// Version 1.5.2 against an offer of "153" makes the offer newer.
TEST(UpdateCheck, ANewerVersionMakesUpdateUsableAndItOpensTheOfferedPage) {
    fw::SetVersionForTesting(1, 5, 2);
    QByteArray request;
    LoopbackServer server([&](ServerConnection& c) {
        request = c.ReadRequest();
        c.Send("HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n\r\n"
               "153http://www.vexaro.example/download.htm\r\n");
    });
    server.ServeHost(makerWebHost);
    OpenedAddresses opened;
    auto w = StartVexaro();
    // The request runs in the background, so right after start the button is still disabled.
    EXPECT_FALSE(w->btnUpdate->Enabled()) << "the window does not wait for the answer";
    ASSERT_TRUE(WaitUntil([&] { return w->btnUpdate->Enabled(); }));
    EXPECT_EQ(
        StateOf(w->btnUpdate),
        (ButtonState{"Update", "http://www.vexaro.example/download.htm\r\n", true, true, false}));
    EXPECT_TRUE(request.startsWith(
        "GET /updates/vxrmac.txt HTTP/1.0\r\nHost: " + makerWebHost.toUtf8() + "\r\n"));

    QTest::mouseClick(w->btnUpdate, Qt::LeftButton);
    EXPECT_EQ(opened, QStringList{"http://www.vexaro.example/download.htm"});
    // Help opens its fixed page whatever the update check found.
    QTest::mouseClick(w->btnHelp, Qt::LeftButton);
    EXPECT_EQ(opened.last(), "http://www.vexaro.example/vexaro.htm#help");
    EXPECT_EQ(server.Connections(), 1) << "asked once";
}

TEST(UpdateCheck, WithoutANetworkTheButtonShowsTheFailureAndHelpStillOpens) {
    OpenedAddresses opened;
    auto w = StartVexaro(); // the maker's host refuses in every test
    ASSERT_TRUE(WaitUntil([&] { return w->btnUpdate->HelpTag() == kFailed; }));
    EXPECT_EQ(StateOf(w->btnUpdate), (ButtonState{"Update", kFailed, false, false, true}));
    QTest::mouseClick(w->btnHelp, Qt::LeftButton);
    EXPECT_EQ(opened, QStringList{"http://www.vexaro.example/vexaro.htm#help"});
}

// An answer without length ends only in an orderly close: one cut off by a
// reset is a failed check, not a shorter address.
TEST(UpdateCheck, AnAnswerCutOffByAResetIsAFailedCheck) {
    fw::SetVersionForTesting(1, 5, 2);
    LoopbackServer server([](ServerConnection& c) {
        c.ReadRequest();
        c.Send("HTTP/1.0 200 OK\r\n\r\n153http://www.vexaro.example/down");
        c.WaitUntilRead();
        c.ResetOnClose();
    });
    server.ServeHost(makerWebHost);
    auto w = StartVexaro();
    ASSERT_TRUE(WaitUntil([&] { return w->btnUpdate->HelpTag() != ""; }));
    EXPECT_EQ(StateOf(w->btnUpdate), (ButtonState{"Update", kFailed, false, false, true}));
    EXPECT_EQ(server.Connections(), 1);
}

// The cases feed each body straight into HTTP_PageReceived, so no network is involved. The button
// is reset before each case so one result cannot carry over to the next.
TEST(UpdateCheck, TheAnswerAgainstTheRunningVersion) {
    struct Case {
        int major, minor, bug;
        QString body;
        ButtonState state;
        QString opened; // by pressing "Update" when it is usable
    };
    const ButtonState updated{"Updated", "No new updates.", false, false, false};
    const ButtonState failed{"Update", kFailed, false, false, true};
    const Case cases[] = {
        {1, 5, 2, "152http://www.vexaro.example/old.htm", updated, ""},
        {1,
         5,
         2,
         "153http://www.vexaro.example/new.htm\r",
         {"Update", "http://www.vexaro.example/new.htm\r", true, true, false},
         "http://www.vexaro.example/new.htm"},
        {1,
         5,
         2,
         "153www.vexaro.example/new.htm",
         {"Update", "www.vexaro.example/new.htm", true, true, false},
         "http://www.vexaro.example/new.htm"},
        {1,
         5,
         2,
         "200https://www.vexaro.example/2.htm",
         {"Update", "https://www.vexaro.example/2.htm", true, true, false},
         "https://www.vexaro.example/2.htm"},
        {1, 5, 2, "", updated, ""},
        {1, 5, 2, "<html><body>Not Found</body></html>", updated, ""},
        {1, 5, 2, "15", updated, ""},
        // A two-digit part makes four digits: never behind a three-digit offer.
        {1, 10, 2, "999http://www.vexaro.example/new.htm", updated, ""},
        {2, 0, 10, "999http://www.vexaro.example/new.htm", updated, ""},
        // Only a web address is offered; anything else reads as a failed check.
        {1, 5, 2, "153file:///etc/passwd", failed, ""},
        {1, 5, 2, "153javascript:alert(1)", failed, ""},
        {1, 5, 2, "153vexaro-helper:run", failed, ""},
        {1, 5, 2, "153mailto:someone@vexaro.example", failed, ""},
    };
    OpenedAddresses opened;
    auto w = StartVexaro();
    // Waiting for the startup check to fail first keeps its answer from arriving in the middle of
    // the loop.
    ASSERT_TRUE(WaitUntil([&] { return w->btnUpdate->HelpTag() == kFailed; }));
    for (const Case& c : cases) {
        SCOPED_TRACE(
            QString("%1.%2.%3 %4").arg(c.major).arg(c.minor).arg(c.bug).arg(c.body).toStdString());
        fw::SetVersionForTesting(c.major, c.minor, c.bug);
        w->btnUpdate->SetCaption("Update");
        w->btnUpdate->SetHelpTag("");
        w->btnUpdate->SetEnabled(false);
        w->btnUpdate->SetBold(false);
        w->btnUpdate->SetItalic(false);

        w->HTTP_PageReceived(makerWebHost + "/updates/vxrmac.txt", 200, fw::InternetHeaders(),
                             c.body);
        EXPECT_EQ(StateOf(w->btnUpdate), c.state);
        opened.clear();
        QTest::mouseClick(w->btnUpdate, Qt::LeftButton);
        EXPECT_EQ(opened, c.opened.isEmpty() ? QStringList() : QStringList{c.opened});
    }
}

// The update file is a version number and an address: an answer beyond 8 KiB
// is a failed check, and the program hangs up on it instead of taking it all.
TEST(UpdateCheck, AnAnswerLargerThanAnUpdateFileIsAFailedCheck) {
    // The running version is set to the built one, so the offer "999" counts as newer whenever the
    // answer is taken.
    fw::SetVersionForTesting(VEXARO_VERSION_MAJOR, VEXARO_VERSION_MINOR, VEXARO_VERSION_BUG);
    const QByteArray start = "999http://www.vexaro.example/";
    const int64_t large = 40 * 1000 * 1000;
    struct Case {
        const char* name;
        int64_t size;
        bool length; // announced in a Content-Length
        bool offered;
    };
    const Case cases[] = {
        {"a file of 8 KiB", 8192, true, true},
        {"one byte more", 8193, false, false},
        {"a 40-million-character address", large, true, false},
        {"the same, not announced", large, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The value stays -1 until the server thread has finished sending, and the atomic lets the
        // test thread read it safely.
        std::atomic<int64_t> sent{-1};
        LoopbackServer server([&](ServerConnection& connection) {
            connection.ReadRequest();
            QByteArray head = "HTTP/1.0 200 OK\r\n";
            if (c.length) head += "Content-Length: " + QByteArray::number(qint64(c.size)) + "\r\n";
            // The count is 0 if the head could not be sent. Otherwise it is the start plus however
            // much fill went out before the program hung up.
            sent = connection.Send(head + "\r\n" + start)
                       ? start.size() + connection.SendFill('a', c.size - start.size())
                       : 0;
        });
        server.ServeHost(makerWebHost);
        // The check runs when the main window opens.
        if (auto open = fw::RegisteredWindow("Window1.Window1")) open->Close();
        auto w = StartVexaro();
        ASSERT_TRUE(WaitUntil([&] { return w->btnUpdate->HelpTag() != ""; }, 20000));
        ButtonState state = StateOf(w->btnUpdate);
        // A full-length address is replaced by a short marker so that a failed comparison does not
        // print megabytes.
        if (c.offered && state.helpTag == start.mid(3) + QString(c.size - start.size(), 'a'))
            state.helpTag = "the address";
        state.helpTag.truncate(100); // a failure shows no more of it
        EXPECT_EQ(state, (c.offered ? ButtonState{"Update", "the address", true, true, false}
                                    : ButtonState{"Update", kFailed, false, false, true}));
        ASSERT_TRUE(WaitUntil([&] { return sent >= 0; }, 20000));
        // Fewer than 40 million bytes sent means the program closed the connection before the
        // server finished.
        if (c.size == large) EXPECT_LT(sent, large) << "the program hung up";
        w->Close();
    }
}
