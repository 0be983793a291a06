#pragma once
// Acts on a real modal dialog of kind W once it is on screen, from the event
// loop that the dialog runs.
#include <QApplication>
#include <QTimer>
#include <functional>
#include <memory>

template <class W> void WhenModalShows(std::function<void(W&)> act) {
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [act, poll] {
        if (auto* dialog = qobject_cast<W*>(QApplication::activeModalWidget()))
            act(*dialog);
        else
            QTimer::singleShot(10, *poll);
    };
    QTimer::singleShot(0, *poll);
}
