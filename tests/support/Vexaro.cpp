/*
 * Starts the program as its start-up routine does, and waits on conditions by processing events.
 */
#include "support/Vexaro.h"

#include "shell/Startup.h"

std::shared_ptr<ui::Window1> StartVexaro() {
    _Startup();
    return Window1();
}

bool WaitUntil(const std::function<bool()>& condition, int milliseconds) {
    return QTest::qWaitFor(condition, milliseconds);
}
