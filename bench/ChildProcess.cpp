/*
 * Runs a program through a second copy of this binary and collects its wall time, peak memory and
 * output. RunChild spawns the copy with its standard output on a pipe; there MeasureChild forks,
 * executes the program and, once it has exited, prints one line of figures into the same pipe.
 * RunChild reads to the end, cuts off that last line and parses it, so both sides must keep the
 * order seconds, bytes, status.
 */
#include "bench/ChildProcess.h"

#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <spawn.h>
#include <sstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace bench {

std::string SelfPath() {
    char self[4096];
    // readlink writes no terminator, so one byte is held back for the zero added below.
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0) return {};
    self[length] = 0;
    return self;
}

ChildRun RunChild(const std::vector<std::string>& args) {
    ChildRun run;
    std::vector<std::string> all{SelfPath(), "--measure-child"};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // These pointers lead into the strings of `all`, which must not change until the spawn is
    // done.
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    int out[2];
    if (all[0].empty() || pipe(out) != 0) return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent has to give up its own write end, or the read loop below would never see the end
    // of the pipe.
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return run;
    }
    std::string output;
    char buffer[4096];
    // Drained before waiting: a program that filled the pipe would block on its write and never
    // exit.
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return run;
    // The helper's line is the last one; the program's own output comes before it.
    const std::size_t end = output.find_last_not_of('\n');
    // For "hi\n0.5 1024 0\n", end is 12 and start is 2, so the last line begins at 3 and "hi\n"
    // stays as the output. With a single line there is no earlier newline, and the whole text is
    // the helper's line.
    const std::size_t start = end == std::string::npos ? std::string::npos : output.rfind('\n', end);
    const std::string last = output.substr(start == std::string::npos ? 0 : start + 1);
    run.output = output.substr(0, start == std::string::npos ? 0 : start + 1);
    std::istringstream line(last);
    int childStatus = -1;
    line >> run.seconds >> run.peakRssBytes >> childStatus;
    run.ok = !line.fail() && childStatus == 0;
    return run;
}

int MeasureChild(int argc, char** argv) {
    if (argc < 3) return 2;
    // Text still buffered here must go out first to stay ahead of the program's output.
    std::fflush(stdout);
    const auto start = std::chrono::steady_clock::now();
    // A plain fork from this small process: the program's peak is its own.
    const pid_t pid = fork();
    if (pid < 0) return 1;
    if (pid == 0) {
        execv(argv[2], argv + 2);
        // Reached only if execv failed. _exit leaves without running the exit handlers inherited
        // from the parent, and 127 reaches RunChild as a failed status.
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return 1;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // A program ended by a signal has no exit status; 128 stands in, which RunChild counts as not
    // ok.
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128;
    // Linux reports the peak in kibibytes.
    std::printf("%.6f %.0f %d\n", seconds, static_cast<double>(usage.ru_maxrss) * 1024.0, code);
    return 0;
}

} // namespace bench
