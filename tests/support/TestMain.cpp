// Test programs run with a real application object on the offscreen platform.
#include "framework/HTTPSocket.h"
#include "framework/Runtime.h"
#include "shell/Settings.h"

#include <QByteArray>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    fw::RuntimeStart(argc, argv,
                     {"Vexaro", VEXARO_VERSION_MAJOR, VEXARO_VERSION_MINOR, VEXARO_VERSION_BUG});
    fw::SetUnhandledExceptionHook([](const QString& what) {
        ADD_FAILURE() << "unhandled exception in a handler: " << what.toStdString();
    });
    // The update check never leaves the machine: port 1 of the loopback
    // interface refuses, as a machine without a network would.
    fw::MapHostForTesting(makerWebHost, QHostAddress(QHostAddress::LocalHost), 1);
    testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    fw::RuntimeShutdown();
    return result;
}
