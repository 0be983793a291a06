#pragma once
// The signals that ask a program to stop (termination, interrupt, hang-up) end
// it as its user would: on the event loop, every open window is closed, newest
// first, and the application quits with 128 + the signal's number.

namespace fw {

// From now on the stop signals are handled so.
void HandleStopSignals();
// Gives the stop signals their default effect again.
void DefaultStopSignals();

} // namespace fw
