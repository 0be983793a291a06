// The processes a test started, found through /proc, and waiting for them to end.
#pragma once

#include <gtest/gtest.h>
#include <map>
#include <sys/types.h>
#include <vector>

// Every running process's parent, by process id; processes that have ended and
// wait to be reaped are left out.
std::map<pid_t, pid_t> RunningProcessParents();

// root's children, then their children, and so on; root itself not included.
std::vector<pid_t> Descendants(pid_t root);

// Whether pid is running (a zombie counts as ended).
bool Alive(pid_t pid);

// Waits for every process of tree to end; says which did not, and kills those, so that a
// failure leaves nothing running.
testing::AssertionResult AllEnd(const std::vector<pid_t>& tree, int milliseconds = 30000);
