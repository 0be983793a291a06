#pragma once
// The encoding settings window.
#include "framework/Window.h"

#include <memory>

namespace ui {

class frmAdv : public fw::Window {};

} // namespace ui

std::shared_ptr<ui::frmAdv> frmAdv();
