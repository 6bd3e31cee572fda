/*
 * Makes sure a display exists, by using the one in DISPLAY or by starting Xvfb and waiting for the
 * number it picked. The number comes back over a pipe and is put into DISPLAY, where code run
 * later in this process finds it. The child's pid is kept in gStarted, whose destructor stops it;
 * a second Ensure returns early because the variable is set.
 */
#include "bench/XServer.h"

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace bench {

namespace {
// The server this process started, stopped when the process ends.
struct Started {
    pid_t pid = 0;
    ~Started() {
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
    }
};
Started gStarted;
} // namespace

bool XServer::Ensure(std::string& error) {
    if (const char* display = std::getenv("DISPLAY"); display && *display) return true;
    // Xvfb writes the display it chose to this pipe once it accepts connections.
    int fds[2];
    if (pipe(fds) != 0) {
        error = "no pipe for Xvfb";
        return false;
    }
    std::vector<std::string> args{
        "Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1200x2000x24", "-nolisten", "tcp"};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, "Xvfb", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the write end must go, or a child that died would leave the read below
    // waiting forever.
    close(fds[1]);
    if (spawned != 0) {
        close(fds[0]);
        error = "Xvfb could not be started (install the xvfb package)";
        return false;
    }
    std::string number;
    char c = 0;
    while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (number.empty()) {
        // The pipe ended without a number; the child is reaped here because gStarted never got its
        // pid.
        waitpid(pid, nullptr, 0);
        error = "Xvfb did not start";
        return false;
    }
    gStarted.pid = pid;
    setenv("DISPLAY", (":" + number).c_str(), 1);
    return true;
}

} // namespace bench
