#pragma once

// Starting the real program (or the bare window) as a process of its own for
// the benchmarks that time it from outside, with a fresh home so that no
// settings, recovery file or cache of an earlier run changes what it does.
#include <csignal>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char **environ;

namespace bench {

// The process of args[0] with args, in this environment less its home, its
// XDG folders and its Qt platform, with home (when not empty) as all of
// them; -1 when it could not be started.
inline pid_t spawnWithHome(const std::vector<std::string> &args, const std::string &home)
{
    std::vector<std::string> env;
    for (char **e = environ; *e; ++e) {
        const std::string v = *e;
        if (v.rfind("HOME=", 0) != 0 && v.rfind("XDG_", 0) != 0 && v.rfind("QT_QPA_PLATFORM=", 0) != 0)
            env.push_back(v);
    }
    if (!home.empty()) {
        env.push_back("HOME=" + home);
        env.push_back("XDG_CONFIG_HOME=" + home + "/config");
        env.push_back("XDG_DATA_HOME=" + home + "/data");
        env.push_back("XDG_CACHE_HOME=" + home + "/cache");
        env.push_back("XDG_RUNTIME_DIR=" + home);
    }
    std::vector<char *> envp;
    for (std::string &v : env)
        envp.push_back(v.data());
    envp.push_back(nullptr);
    std::vector<std::string> a = args;
    std::vector<char *> argv;
    for (std::string &v : a)
        argv.push_back(v.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0)
        return -1;
    return pid;
}

inline void killAndWait(pid_t pid)
{
    if (pid <= 0)
        return;
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
}

} // namespace bench
