#pragma once
// The machine's running processes, read from /proc.
#include <map>
#include <sys/types.h>

// Every running process's parent, by process id; processes that have ended and
// wait to be reaped are left out.
std::map<pid_t, pid_t> RunningProcessParents();
