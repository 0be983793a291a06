/*
 * Start queues Run once on the event loop. Further Starts are ignored until Run returns.
 */
#include "framework/Thread.h"

#include <QTimer>

namespace fw {

void Thread::Start() {
    if (running_) return;
    running_ = true;
    QTimer::singleShot(0, this, [this] {
        Raise([this] {
            if (Run) Run();
        });
        running_ = false;
    });
}

} // namespace fw
