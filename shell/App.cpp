/*
 * Returns the current application as a ui::App, throwing when there is none or it is of another
 * type.
 */
#include "shell/App.h"

#include "framework/Exceptions.h"

std::shared_ptr<ui::App> App() {
    auto app = std::dynamic_pointer_cast<ui::App>(fw::CurrentApplication());
    if (!app) throw fw::NilObjectException();
    return app;
}
