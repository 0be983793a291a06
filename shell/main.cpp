#include "framework/Runtime.h"
#include "framework/SingleInstance.h"
#include "shell/Startup.h"

int main(int argc, char** argv) {
    fw::RuntimeStart(argc, argv,
                     {"Vexaro", VEXARO_VERSION_MAJOR, VEXARO_VERSION_MINOR, VEXARO_VERSION_BUG});
    // A later launch hands its files to the running program and ends.
    if (!fw::BecomeSingleInstance()) return fw::RuntimeShutdown();
    _Main();
    _ReleaseModuleObjects();
    return fw::RuntimeShutdown();
}
