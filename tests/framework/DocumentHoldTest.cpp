/*
 * Registers a recording application and opens documents inside nested DocumentHold scopes. None
 * may reach Event_OpenDocument until the outermost hold ends; they then arrive on the event loop
 * in the order opened. Without a hold, a document arrives during the OpenDocument call itself.
 */
#include "framework/Application.h"
#include "framework/OpenDocument.h"
#include "support/Vexaro.h"

#include <QCoreApplication>
#include <functional>
#include <gtest/gtest.h>

namespace {

class Recorder : public fw::Application {
  public:
    void Event_OpenDocument(fw::FolderItemPtr item) override {
        opened << item->NativePath();
        if (onOpen) onOpen(item->NativePath());
    }
    QStringList opened;
    // Called during each delivery, so a test can open further documents from inside the handler.
    std::function<void(const QString&)> onOpen;
};

} // namespace

TEST(DocumentHold, OpenedFilesWaitForTheLastHoldAndComeInTheirOrder) {
    const auto previous = fw::CurrentApplication();
    auto app = std::make_shared<Recorder>();
    fw::RegisterApplication(app);
    // A file opened while an earlier one is delivered comes after those already waiting.
    app->onOpen = [](const QString& path) {
        if (path == "/a") fw::OpenDocument("/c");
    };
    {
        fw::DocumentHold outer;
        fw::OpenDocument("/a");
        {
            fw::DocumentHold inner;
            fw::OpenDocument("/b");
        }
        QCoreApplication::processEvents();
        EXPECT_TRUE(app->opened.isEmpty()) << "the outer hold still holds";
    }
    EXPECT_TRUE(app->opened.isEmpty()) << "delivered on the event loop, after the holder";
    EXPECT_TRUE(WaitUntil([&] { return app->opened.size() == 3; }));
    // /c was opened while /a was being delivered, so it comes after /b, which was already waiting.
    EXPECT_EQ(app->opened, QStringList({"/a", "/b", "/c"}));

    fw::OpenDocument("/d");
    EXPECT_EQ(app->opened.last(), "/d") << "without a hold, at once";
    // Puts back the application that was registered before, so other tests see their own.
    fw::RegisterApplication(previous);
}
