#include "hosts/desktop/services/Spawn.hpp"

#include <cerrno>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

extern char** environ;

namespace desktop {

namespace {

struct DetachedChild {
    pid_t pid;
    ProgramEnded ended;
};

std::vector<DetachedChild>& detachedChildren() {
    static std::vector<DetachedChild> children;
    return children;
}

int endStatus(int status) {
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return 128;
}

std::vector<char*> argvPointers(const std::vector<std::string>& argv) {
    std::vector<char*> pointers;
    for (const std::string& arg : argv) pointers.push_back(const_cast<char*>(arg.c_str()));
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

// glibc's posix_spawnp reports a program it cannot execute (missing, not
// executable) as its own error, so nothing needs waiting for here; a program
// that starts and then fails says so by its exit status, told later.
bool spawnDetached(const std::vector<std::string>& argv, ProgramEnded ended) {
    if (argv.empty() || argv[0].empty()) return false;
    std::vector<char*> args = argvPointers(argv);
    pid_t pid = 0;
    if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return false;
    detachedChildren().push_back({pid, std::move(ended)});
    return true;
}

std::optional<std::string> runAndCapture(const std::vector<std::string>& argv) {
    if (argv.empty() || argv[0].empty()) return std::nullopt;
    int fds[2];
    if (pipe(fds) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    std::vector<char*> args = argvPointers(argv);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    std::string output;
    char buffer[512];
    for (ssize_t n; rc == 0 && (n = read(fds[0], buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) break;
        output.append(buffer, std::size_t(n));
    }
    close(fds[0]);
    if (rc != 0) return std::nullopt;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return output;
}

int reapChildren() {
    // Told after the list is settled: an answer may start another program.
    std::vector<std::pair<ProgramEnded, int>> ends;
    const auto collected = std::erase_if(detachedChildren(), [&ends](DetachedChild& child) {
        int status = 0;
        const pid_t done = waitpid(child.pid, &status, WNOHANG);
        if (done == 0 || (done < 0 && errno == EINTR)) return false;
        // Collected by someone else (done < 0): nothing is known of how it ended.
        if (done == child.pid && child.ended) ends.emplace_back(std::move(child.ended), endStatus(status));
        return true;
    });
    for (auto& [ended, status] : ends) ended(status);
    return int(collected);
}

} // namespace desktop
