#pragma once
// One running instance per user and executable. A later launch hands the files
// named on its command line to the running instance over a local socket and
// ends without a window; the running instance opens them as documents.
#include <QString>

namespace fw {

// Called by a program's process entry after RuntimeStart (test programs never
// call it, so they never hand their arguments to each other). False when
// another instance runs and took the files: the process should end. True when
// this process is the running instance and now listens for later launches.
bool BecomeSingleInstance();

// The local socket's name, made from the user and the executable's path.
QString SingleInstanceName();

} // namespace fw
