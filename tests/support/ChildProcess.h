#pragma once

#include <sys/types.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace qv {

/// Another program, with its standard input and output piped. It is killed when this ends.
class ChildProcess {
public:
    /// A program of this build by its name.
    static std::string Built(const std::string& program);

    /// `command` is looked for in PATH; start it with "env" to set variables.
    explicit ChildProcess(const std::vector<std::string>& command);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    void WriteLine(const std::string& line);
    /// Empty at the end of its output.
    std::string ReadLine();
    void Signal(int signal);
    /// Ends its input and waits for it. Answers its exit status, or 128 plus the signal that ended it.
    int Finish();

private:
    pid_t m_Id = 0;
    std::FILE* m_Input = nullptr;
    std::FILE* m_Output = nullptr;
};

/// Polls in real time, for what another thread or process will bring about. False when it has not after a minute.
[[nodiscard]] bool Eventually(const std::function<bool()>& condition);

}  // namespace qv
