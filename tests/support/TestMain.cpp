// Test programs run with a real application object on the offscreen platform;
// every test starts from the same program state.
#include "framework/Runtime.h"
#include "support/FreshProgramState.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const fw::AppInfo info{"Vexaro", VEXARO_VERSION_MAJOR, VEXARO_VERSION_MINOR,
                           VEXARO_VERSION_BUG};
    auto* freshState = new FreshProgramState(info, argv[0]);
    fw::RuntimeStart(argc, argv, info);
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(freshState); // owned by gtest now
    const int result = RUN_ALL_TESTS();
    fw::RuntimeShutdown();
    return result;
}
