#pragma once
// One running instance per user and executable. A later launch hands the files
// named on its command line to the running instance over a local socket and
// ends without a window; the running instance opens them as documents. The
// socket lies in the user's private folder (PrivateFolder.h); without one,
// every launch runs on its own.
#include <QString>

namespace fw {

// Called by a program's process entry after RuntimeStart (test programs never
// call it, so they never hand their arguments to each other). False when
// another instance runs and took the files: the process should end. True when
// this process is the running instance and now listens for later launches.
bool BecomeSingleInstance();
// Takes no later launches' files any more: the socket is closed and removed.
void EndSingleInstance();

// The local socket's path in the private folder, named after the executable's
// path; empty when there is no private folder.
QString SingleInstanceName();

// A launch's message may hold this many bytes of file names; a connection
// that stays silent this long (ms) before its message is complete is dropped.
inline constexpr int HandOverMessageLimit = 4 * 1024 * 1024;
inline constexpr int HandOverIdleTime = 2000;

} // namespace fw
