// Test programs run with a real application object on the offscreen platform.
#include "framework/Runtime.h"

#include <QByteArray>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    fw::RuntimeStart(argc, argv,
                     {"Vexaro", VEXARO_VERSION_MAJOR, VEXARO_VERSION_MINOR, VEXARO_VERSION_BUG});
    fw::SetUnhandledExceptionHook([](const QString& what) {
        ADD_FAILURE() << "unhandled exception in a handler: " << what.toStdString();
    });
    testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    fw::RuntimeShutdown();
    return result;
}
