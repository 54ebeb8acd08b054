// A real program run by a test or a tool. It never outlives its parent, not even one that crashes.
#pragma once

#include <csignal>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "host/eventually.hpp"
#include "host/temp_folder.hpp"

namespace bingo::host {

// A program of this build, such as "bingo-tv": they lie beside the test programs.
inline std::string builtProgram(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

class ChildProcess {
public:
    // `environment` holds changes to the test's own, as env(1) takes them: "NAME=value", or first "--unset=NAME".
    explicit ChildProcess(const std::vector<std::string>& command, std::vector<std::string> environment = {}) {
        std::vector<std::string> words = std::move(environment);
        words.insert(words.begin(), "/usr/bin/env");
        words.insert(words.end(), command.begin(), command.end());
        std::vector<char*> argv(words.size() + 1);
        for (std::size_t i = 0; i < words.size(); ++i) argv[i] = words[i].data();
        const std::string log = folder_.path() / "output";

        pid_ = fork();
        if (pid_ < 0) throw std::runtime_error("cannot start " + command.front());
        if (pid_ > 0) return;
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        const int output = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        execv(argv[0], argv.data());
        _exit(127);
    }

    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    ~ChildProcess() {
        for (const int number : {SIGTERM, SIGKILL}) {
            signal(number);
            wait(std::chrono::seconds(10));
        }
    }

    pid_t pid() const { return pid_; }
    // Standard output and standard error together.
    std::string output() const { return folder_.read("output"); }

    void signal(int number) {
        if (running()) kill(pid_, number);
    }

    bool running() {
        if (int raw = 0; !status_ && waitpid(pid_, &raw, WNOHANG) == pid_) {
            status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : -WTERMSIG(raw);
        }
        return !status_;
    }

    // The exit status; minus the signal's number if one killed it; nothing if it still runs.
    std::optional<int> wait(std::chrono::seconds limit = std::chrono::seconds(60)) {
        eventually([this] { return !running(); }, limit);
        return status_;
    }

    // False if the program ends, or the limit passes, without having written `text`.
    bool waitForOutput(std::string_view text, std::chrono::seconds limit = std::chrono::seconds(60)) {
        const auto written = [&] { return output().find(text) != std::string::npos; };
        eventually([&] { return written() || !running(); }, limit);
        return written();
    }

private:
    TempFolder folder_;
    pid_t pid_ = 0;
    std::optional<int> status_;
};

}  // namespace bingo::host
