/*
 * Starts a child process with posix_spawn, handing it this process's environment, and gives its
 * pid to a detached thread that waits for it. The caller gets the error number at once and does
 * not learn the child's exit status.
 */
#include "platform/core/ProcessLauncher.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <thread>

extern char** environ;

namespace {

void ReapInBackground(pid_t pid)
{
    std::thread([pid] {
        int status = 0;
        // An exited child stays a zombie until it is waited for; a signal may interrupt the wait,
        // so EINTR tries again.
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

class FileActions {
public:
    FileActions() { m_ok = ::posix_spawn_file_actions_init(&m_actions) == 0; }
    ~FileActions()
    {
        if (m_ok)
            ::posix_spawn_file_actions_destroy(&m_actions);
    }
    FileActions(const FileActions&) = delete;
    FileActions& operator=(const FileActions&) = delete;

    bool ChangeFolder(const std::string& folder)
    {
        return m_ok && ::posix_spawn_file_actions_addchdir_np(&m_actions, folder.c_str()) == 0;
    }
    // Null stands for no file actions, which posix_spawn accepts.
    const posix_spawn_file_actions_t* Get() const { return m_ok ? &m_actions : nullptr; }

private:
    posix_spawn_file_actions_t m_actions;
    bool m_ok = false;
};

}  // namespace

int ProcessLauncher::Spawn(const std::string& program, const std::vector<std::string>& arguments,
                           const std::string& workingFolder, bool searchPath)
{
    FileActions actions;
    if (!workingFolder.empty() && !actions.ChangeFolder(workingFolder))
        return EINVAL;
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    // The argument array must end with a null pointer; the strings themselves still belong to
    // `arguments`.
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int error = searchPath ? ::posix_spawnp(&pid, program.c_str(), actions.Get(), nullptr, argv.data(), environ)
                                 : ::posix_spawn(&pid, program.c_str(), actions.Get(), nullptr, argv.data(), environ);
    if (error == 0)
        ReapInBackground(pid);
    return error;
}
