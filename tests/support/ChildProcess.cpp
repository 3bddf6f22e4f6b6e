#include "support/ChildProcess.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <thread>
#include <utility>

namespace qv {
namespace {

/// The file that a program's name stands for, as the shell finds it in PATH, looked for before the fork.
std::string Found(const std::string& program) {
    if (program.find('/') != std::string::npos) return program;
    const char* path = std::getenv("PATH");
    std::string_view folders = path ? path : "/usr/local/bin:/usr/bin:/bin";
    while (true) {
        const std::size_t end = std::min(folders.find(':'), folders.size());
        const std::string folder(folders.substr(0, end));
        const std::string file = (folder.empty() ? "." : folder) + "/" + program;
        if (access(file.c_str(), X_OK) == 0) return file;
        if (end == folders.size()) return program;
        folders.remove_prefix(end + 1);
    }
}

}  // namespace

std::string ChildProcess::Built(const std::string& program) {
    return std::filesystem::canonical("/proc/self/exe").replace_filename(program);
}

ChildProcess::ChildProcess(const std::vector<std::string>& command) {
    // A failed exec says why through the last pipe, which the exec itself closes.
    int input[2], output[2], failure[2];
    if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0 || pipe2(failure, O_CLOEXEC) != 0) {
        throw std::system_error(errno, std::generic_category(), "pipe");
    }
    const std::string program = Found(command[0]);
    std::vector<char*> arguments;
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    const pid_t parent = getpid();
    m_Id = fork();
    if (m_Id == 0) {
        // Only calls that take no lock, up to the exec: the other threads' locks came along as they were. A test
        // that crashes or is killed takes the program with it, rather than leave it running and holding the test's
        // output open until the test runner gives up. A test that ended before the wish took effect sent no signal.
        int error = 0;
        if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0) {
            error = errno;
        } else if (getppid() != parent) {
            _exit(127);
        } else if (dup2(input[0], STDIN_FILENO) < 0 || dup2(output[1], STDOUT_FILENO) < 0) {
            error = errno;
        } else {
            execve(program.c_str(), arguments.data(), environ);
            error = errno;
        }
        while (write(failure[1], &error, sizeof(error)) < 0 && errno == EINTR) {
        }
        _exit(127);
    }
    const int forkError = errno;
    for (const int descriptor : {input[0], output[1], failure[1]}) close(descriptor);
    int error = m_Id < 0 ? forkError : 0;
    if (m_Id > 0) {
        ssize_t count = 0;
        while ((count = read(failure[0], &error, sizeof(error))) < 0 && errno == EINTR) {
        }
        if (count <= 0) error = 0;
    }
    close(failure[0]);
    if (error != 0) {
        if (m_Id > 0) waitpid(m_Id, nullptr, 0);
        m_Id = 0;
        close(input[1]);
        close(output[0]);
        throw std::system_error(error, std::generic_category(), command[0]);
    }
    m_Input = fdopen(input[1], "w");
    m_Output = fdopen(output[0], "r");
}

ChildProcess::~ChildProcess() {
    if (m_Id != 0) {
        Signal(SIGKILL);
        Finish();
    }
    std::fclose(m_Output);
}

void ChildProcess::WriteLine(const std::string& line) {
    std::fprintf(m_Input, "%s\n", line.c_str());
    std::fflush(m_Input);
}

std::string ChildProcess::ReadLine() {
    std::string line;
    for (int c = std::fgetc(m_Output); c != EOF && c != '\n'; c = std::fgetc(m_Output)) line += static_cast<char>(c);
    return line;
}

void ChildProcess::Signal(int signal) {
    if (m_Id != 0) kill(m_Id, signal);
}

int ChildProcess::Finish() {
    constexpr int SIGNALLED = 128;
    if (m_Id == 0) throw std::logic_error("the process has already finished");
    std::fclose(m_Input);
    int status = 0;
    waitpid(std::exchange(m_Id, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : SIGNALLED + WTERMSIG(status);
}

bool Eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

}  // namespace qv
