#pragma once
// The game binary as a child process driven through its script driver on a pipe, for the
// whole-process benchmarks: one command line in, one JSON answer line out.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace bench {

class HarfProcess {
  public:
    using Clock = std::chrono::steady_clock;

    // Starts HARF_BUILD_DIR/harf (or program) with args (after the program name) and extra
    // NAME=VALUE environment entries; stderr goes to /dev/null.
    HarfProcess(const std::vector<std::string>& args, const std::vector<std::string>& env = {},
                std::string program = std::string(HARF_BUILD_DIR) + "/harf") {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) throw std::runtime_error("pipe failed");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        for (int fd : {in[0], in[1], out[0], out[1]})
            posix_spawn_file_actions_addclose(&actions, fd);

        std::vector<std::string> argStore{program};
        argStore.insert(argStore.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (auto& a : argStore) argv.push_back(a.data());
        argv.push_back(nullptr);
        std::vector<std::string> envStore;
        for (char** e = environ; *e; ++e) envStore.emplace_back(*e);
        envStore.insert(envStore.end(), env.begin(), env.end());
        std::vector<char*> envp;
        for (auto& e : envStore) envp.push_back(e.data());
        envp.push_back(nullptr);

        started_ = Clock::now();
        const int rc =
            posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        close(in[0]);
        close(out[1]);
        if (rc != 0) throw std::runtime_error("cannot start " + program);
        toChild_ = fdopen(in[1], "w");
        fromChild_ = fdopen(out[0], "r");
    }

    ~HarfProcess() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            Finish();
        }
    }

    HarfProcess(const HarfProcess&) = delete;
    HarfProcess& operator=(const HarfProcess&) = delete;

    Clock::time_point started() const { return started_; }

    // Sends one command and returns its answer; throws when the answer says it failed.
    nlohmann::json Send(const std::string& line) {
        std::fputs((line + "\n").c_str(), toChild_);
        std::fflush(toChild_);
        std::string answer;
        for (int c; (c = std::fgetc(fromChild_)) != EOF && c != '\n';) answer.push_back(char(c));
        if (answer.empty()) throw std::runtime_error("no answer to " + line);
        auto json = nlohmann::json::parse(answer);
        if (!json.value("ok", false)) throw std::runtime_error(line + ": " + answer);
        return json;
    }

    struct Exit {
        int status = -1;
        long maxRssKb = 0;
    };
    // Ends the script and waits for the process: exit status and peak resident memory.
    Exit Finish() {
        Exit exit;
        if (pid_ <= 0) return exit;
        if (toChild_) std::fclose(toChild_);
        toChild_ = nullptr;
        int status = 0;
        rusage usage{};
        if (wait4(pid_, &status, 0, &usage) == pid_) {
            exit.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            exit.maxRssKb = usage.ru_maxrss;
        }
        if (fromChild_) std::fclose(fromChild_);
        fromChild_ = nullptr;
        pid_ = -1;
        return exit;
    }

  private:
    pid_t pid_ = -1;
    FILE* toChild_ = nullptr;
    FILE* fromChild_ = nullptr;
    Clock::time_point started_;
};

// A fresh, empty data folder, removed afterwards.
inline std::string FreshDataDir(const std::string& tag) {
    char pattern[] = "/tmp/harf-bench-XXXXXX";
    const char* made = mkdtemp(pattern);
    if (!made) throw std::runtime_error("mkdtemp failed");
    return std::string(made) + "/" + tag;
}

}  // namespace bench
