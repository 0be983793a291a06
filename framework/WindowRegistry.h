#pragma once
// One open window per window class, keyed by the class's full name.
#include "framework/Exceptions.h"
#include "framework/Window.h"

#include <QString>
#include <memory>

namespace fw {

std::shared_ptr<Window> RegisteredWindow(const QString& key);
void RegisterWindow(const QString& key, std::shared_ptr<Window> window);
void UnregisterWindow(const Window* window);
void ReleaseRegistry();

// The open window of class W, made and constructed when there is none.
template <class W> std::shared_ptr<W> SingleInstance(const QString& key) {
    std::shared_ptr<Window> window = RegisteredWindow(key);
    if (!window) {
        auto made = std::make_shared<W>();
        RegisterWindow(key, made);
        made->Construct();
        window = made;
    }
    auto typed = std::dynamic_pointer_cast<W>(window);
    if (!typed) throw NilObjectException();
    return typed;
}

} // namespace fw
