#include "framework/Runtime.h"
#include "shell/Startup.h"

int main(int argc, char** argv) {
    fw::RuntimeStart(argc, argv,
                     {"Vexaro", VEXARO_VERSION_MAJOR, VEXARO_VERSION_MINOR, VEXARO_VERSION_BUG});
    _Main();
    _ReleaseModuleObjects();
    return fw::RuntimeShutdown();
}
