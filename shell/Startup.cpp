/*
 * Runs the program. _Main hands _Startup to the framework's Initialize, then runs the event loop,
 * and passes any exception that escapes to the framework's handler. _Startup makes the file types,
 * registers the application and opens the main window, in that order. _ReleaseModuleObjects
 * releases the windows before it drops the file types.
 */
#include "shell/Startup.h"

#include "framework/Application.h"
#include "framework/Runtime.h"
#include "framework/Window.h"
#include "mainwindow/Window1.h"
#include "shell/App.h"
#include "shell/FlashVIdeo.h"
#include "shell/SupTypes.h"

#include <functional>

void _Main() {
    try {
        std::function<void()> startup = _Startup;
        fw::Initialize(startup);
        startup = nullptr;
        fw::RunEventLoop();
    } catch (...) {
        fw::HandleUnhandledException(std::current_exception());
    }
}

void _Startup() {
    _InitFileTypes();
    _NewAppInstance();
    _ApplicationAddMenuHandlers();
    _MakeDefaultView();
}

void _InitFileTypes() {
    SupTypes::_Initialize();
    FlashVIdeo::_Initialize();
}

void _NewAppInstance() {
    fw::RegisterApplication(std::make_shared<ui::App>());
}

void _ApplicationAddMenuHandlers() {}

void _MakeDefaultView() {
    Window1();
}

void _ReleaseModuleObjects() {
    fw::ReleaseWindows();
    SupTypes::_Release();
    FlashVIdeo::_Release();
}
