// A window that holds one shell, for tests that run commands without the program's windows.
#pragma once

#include "framework/Shell.h"
#include "framework/Window.h"

#include <memory>

class ShellHolder : public fw::Window {
  public:
    fw::Shell* shell = nullptr;

    static std::shared_ptr<ShellHolder> Make() {
        auto holder = std::make_shared<ShellHolder>();
        holder->Construct();
        return holder;
    }

  protected:
    void CreateControls() override { shell = NewControl<fw::Shell>("shell"); }
};
