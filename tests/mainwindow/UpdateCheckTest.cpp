#include "framework/Runtime.h"
#include "framework/ShowURL.h"
#include "shell/Settings.h"
#include "support/LoopbackServer.h"
#include "support/Vexaro.h"

#include <gtest/gtest.h>

namespace {

struct ButtonState {
    QString caption, helpTag;
    bool enabled, bold, italic;
    bool operator==(const ButtonState& o) const {
        return caption == o.caption && helpTag == o.helpTag && enabled == o.enabled &&
               bold == o.bold && italic == o.italic;
    }
};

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
    EXPECT_FALSE(w->btnUpdate->Enabled()) << "the window does not wait for the answer";
    ASSERT_TRUE(WaitUntil([&] { return w->btnUpdate->Enabled(); }));
    EXPECT_EQ(
        StateOf(w->btnUpdate),
        (ButtonState{"Update", "http://www.vexaro.example/download.htm\r\n", true, true, false}));
    EXPECT_TRUE(request.startsWith(
        "GET /updates/vxrmac.txt HTTP/1.0\r\nHost: " + makerWebHost.toUtf8() + "\r\n"));

    QTest::mouseClick(w->btnUpdate, Qt::LeftButton);
    EXPECT_EQ(opened, QStringList{"http://www.vexaro.example/download.htm"});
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
