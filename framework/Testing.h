#pragma once
// Test programs run many tests in one process; between two tests the
// framework goes back to the state that RuntimeStart leaves.
namespace fw {

// Closes every open window (their Close events run under the responders set
// at that time), drops the windows with their controls, deletes what waits for
// deletion and forgets every responder, hook, override and registration:
// message boxes, file dialogs, contextual menus, ShowURL, the unhandled-
// exception hook, host mappings, the executable path, the application object,
// the file types, the files of the command line and the hand-over socket.
// RuntimeStart then starts the runtime again (version, quit request).
void ResetForTesting();

} // namespace fw
