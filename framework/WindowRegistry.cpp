/*
 * Maps keys to shared windows in one process-wide map: an unknown key looks up as null, a reused
 * key's window is replaced, and clearing drops the map's references.
 */
#include "framework/WindowRegistry.h"

#include <map>

namespace fw {

namespace {
std::map<QString, std::shared_ptr<Window>>& Registry() {
    static auto* registry =
        new std::map<QString, std::shared_ptr<Window>>(); // outlives static destruction
    return *registry;
}
} // namespace

std::shared_ptr<Window> RegisteredWindow(const QString& key) {
    auto found = Registry().find(key);
    return found == Registry().end() ? nullptr : found->second;
}

void RegisterWindow(const QString& key, std::shared_ptr<Window> window) {
    Registry()[key] = std::move(window);
}

void UnregisterWindow(const Window* window) {
    // Every key holding the window is erased, not just the first; erase hands back the next
    // iterator, which keeps the loop valid.
    for (auto it = Registry().begin(); it != Registry().end();) {
        if (it->second.get() == window)
            it = Registry().erase(it);
        else
            ++it;
    }
}

void ReleaseRegistry() {
    Registry().clear();
}

} // namespace fw
