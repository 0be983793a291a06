#pragma once
// A cooperative thread: Start runs the Run event on the event loop once the
// starting handler has returned.
#include "framework/Control.h"

#include <QObject>
#include <functional>

namespace fw {

class Thread : public QObject, public Control {
    Q_OBJECT
  public:
    QObject* Object() override { return this; }

    int Priority() const { return priority_; }
    void SetPriority(int priority) { priority_ = priority; }
    int StackSize() const { return stackSize_; }
    void SetStackSize(int size) { stackSize_ = size; }
    bool Running() const { return running_; }
    void Start();

    std::function<void()> Run;

  private:
    int priority_ = 5;
    int stackSize_ = 0;
    bool running_ = false;
};

} // namespace fw
