#pragma once

#include <sys/types.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace qv {

/// Another program, with its standard input and output piped. It is killed when this ends, and when the thread that
/// started it ends, however that happens: a test that crashes leaves no program of its own behind.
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
    /// Its process id; 0 once it has finished.
    pid_t Id() const { return m_Id; }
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
