#include "Process.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace tool {

namespace {

volatile pid_t runningChild = 0;
volatile sig_atomic_t stopSignal = 0;

// How long a stopped child has to end before it is killed: well inside the time a closing
// program gives this tool, so that there is time left to remove what was not finished.
constexpr std::chrono::milliseconds stopGrace(1500);

void stop(int signal) {
    stopSignal = signal;
    if (runningChild > 0) kill(runningChild, signal);
}

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Reads what fd has; false at its end.
bool readInto(int fd, std::string& buffer) {
    char chunk[65536];
    ssize_t n;
    do {
        n = read(fd, chunk, sizeof chunk);
    } while (n < 0 && errno == EINTR);
    if (n <= 0) return false;
    buffer.assign(chunk, size_t(n));
    return true;
}

// The time a child has left to end: none asked until a stop came, then the grace.
class StopGrace {
  public:
    // Milliseconds left, -1 while there is no stop.
    int left() {
        if (!stopped()) return -1;
        const auto now = std::chrono::steady_clock::now();
        if (!started_) {
            started_ = true;
            end_ = now + stopGrace;
        }
        return int(std::max<long>(
            0, std::chrono::duration_cast<std::chrono::milliseconds>(end_ - now).count()));
    }

  private:
    bool started_ = false;
    std::chrono::steady_clock::time_point end_;
};

} // namespace

void handleStopSignals() {
    struct sigaction action {};
    action.sa_handler = stop;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaction(signal, &action, nullptr);
    signal(SIGPIPE, SIG_IGN); // a reader that went away must not keep us from cleaning up
}

void endWithParent() {
    const pid_t parent = getppid();
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != parent) stop(SIGTERM);
}

bool stopped() {
    return stopSignal != 0;
}

namespace {

std::vector<std::pair<std::string, std::string>> pathsShown;

} // namespace

void showPathAs(const std::string& path, const std::string& shown) {
    pathsShown.emplace_back(path, shown);
}

void say(std::string_view message) {
    std::string shown(message);
    for (const auto& [path, name] : pathsShown)
        for (size_t at = 0; (at = shown.find(path, at)) != std::string::npos; at += name.size())
            shown.replace(at, path.size(), name);
    std::string_view text = shown;
    while (!text.empty()) {
        const ssize_t n = write(STDERR_FILENO, text.data(), text.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        text.remove_prefix(size_t(n));
    }
}

std::string findConverter() {
    struct stat self {};
    if (stat("/proc/self/exe", &self) != 0) return {};
    const char* path = std::getenv("PATH");
    std::string_view dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
    while (true) {
        const size_t colon = dirs.find(':');
        std::string dir(dirs.substr(0, colon));
        const std::string candidate = (dir.empty() ? "." : dir) + "/ffmpeg";
        struct stat found {};
        if (stat(candidate.c_str(), &found) == 0 && S_ISREG(found.st_mode) &&
            !sameFile(found, self) && access(candidate.c_str(), X_OK) == 0)
            return candidate;
        if (colon == std::string_view::npos) return {};
        dirs.remove_prefix(colon + 1);
    }
}

int run(const std::string& program, const std::vector<std::string>& args, OutputFilter& filter,
        const OutputSink& sink) {
    int messages[2], output[2] = {-1, -1};
    if (pipe2(messages, O_CLOEXEC) != 0) return -1;
    if (sink && pipe2(output, O_CLOEXEC) != 0) {
        close(messages[0]);
        close(messages[1]);
        return -1;
    }
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    if (stopped()) return 128 + stopSignal;
    // Until the child is known, a stop is held back: the child would otherwise take it into its
    // copy of our handler before it runs the converter, and the converter would never see it.
    sigset_t stops, before;
    sigemptyset(&stops);
    for (int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&stops, signal);
    sigprocmask(SIG_BLOCK, &stops, &before);
    const pid_t parent = getpid();
    const pid_t child = fork();
    if (child == 0) {
        for (int signal : {SIGINT, SIGTERM, SIGHUP})
            ::signal(signal, SIG_DFL);
        sigprocmask(SIG_SETMASK, &before, nullptr);
        // The child ends with us, also when we are killed outright.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent) _exit(127);
        signal(SIGPIPE, SIG_DFL);
        dup2(messages[1], STDERR_FILENO);
        if (sink) dup2(output[1], STDOUT_FILENO);
        execv(program.c_str(), argv.data());
        const std::string failure = program + ": " + std::strerror(errno) + "\n";
        (void)!write(STDERR_FILENO, failure.data(), failure.size());
        _exit(127);
    }
    close(messages[1]);
    if (sink) close(output[1]);
    if (child < 0) {
        sigprocmask(SIG_SETMASK, &before, nullptr);
        close(messages[0]);
        if (sink) close(output[0]);
        return -1;
    }
    runningChild = child;
    if (stopped()) kill(child, stopSignal);

    // Stops stay held back except while waiting, so that none comes between a look and the wait.
    const int ended = int(syscall(SYS_pidfd_open, child, 0)); // readable once the child ended
    pollfd fds[3] = {{messages[0], POLLIN, 0}, {output[0], POLLIN, 0}, {ended, POLLIN, 0}};
    std::string piece;
    StopGrace grace;
    bool killed = false;
    while (fds[0].fd >= 0 || fds[1].fd >= 0 || fds[2].fd >= 0) {
        const int left = grace.left();
        if (left == 0 && !killed) {
            kill(child, SIGKILL); // it did not end when asked
            killed = true;
        }
        if (killed && fds[2].fd < 0) break; // a process it left holding its pipes is not waited for
        const timespec wait{left / 1000, (left % 1000) * 1000000L};
        if (ppoll(fds, 3, left < 0 || killed ? nullptr : &wait, &before) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        if (fds[0].revents) {
            if (readInto(fds[0].fd, piece)) {
                say(filter.feed(piece));
            } else {
                close(fds[0].fd);
                fds[0].fd = -1;
            }
        }
        if (fds[1].revents) {
            const bool more = readInto(fds[1].fd, piece);
            if (more && sink(piece.data(), piece.size())) continue;
            if (more) kill(child, SIGTERM);
            close(fds[1].fd);
            fds[1].fd = -1;
        }
        if (fds[2].revents) {
            close(fds[2].fd);
            fds[2].fd = -1;
        }
    }
    sigprocmask(SIG_SETMASK, &before, nullptr);
    for (const pollfd& fd : fds)
        if (fd.fd >= 0) close(fd.fd);
    say(filter.finish());

    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    runningChild = 0;
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return WEXITSTATUS(status);
}

} // namespace tool
