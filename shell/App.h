#pragma once
#include "framework/Application.h"

#include <memory>

namespace ui {

// The application object.
class App : public fw::Application {
  public:
    void Event_OpenDocument(fw::FolderItemPtr item) override;
};

} // namespace ui

// The registered application object.
std::shared_ptr<ui::App> App();
