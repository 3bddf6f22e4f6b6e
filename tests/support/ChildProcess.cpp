#include "support/ChildProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <system_error>
#include <thread>
#include <utility>

namespace qv {

std::string ChildProcess::Built(const std::string& program) {
    return std::filesystem::canonical("/proc/self/exe").replace_filename(program);
}

ChildProcess::ChildProcess(const std::vector<std::string>& command) {
    int input[2], output[2];
    if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0) {
        throw std::system_error(errno, std::generic_category(), "pipe");
    }
    std::vector<char*> arguments;
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    const int error = posix_spawnp(&m_Id, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(input[0]);
    close(output[1]);
    m_Input = fdopen(input[1], "w");
    m_Output = fdopen(output[0], "r");
    if (error != 0) throw std::system_error(error, std::generic_category(), command[0]);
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
