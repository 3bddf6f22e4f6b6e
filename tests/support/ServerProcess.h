/*
 * Starts the server as a child process and learns its address from the first line that it prints.
 */
#pragma once

#include <string>
#include <vector>

#include "support/ChildProcess.h"

namespace qv {

/// The real `quorvane-server` on a free port.
class ServerProcess : public ChildProcess {
public:
    explicit ServerProcess(const std::string& dataFolder, const std::vector<std::string>& options = {})
        : ChildProcess(Command(dataFolder, options)) {
        // This blocks until the server has greeted, so the address is known once the constructor
        // returns. A greeting without "http" makes substr throw.
        const std::string greeting = ReadLine();
        m_Address = greeting.substr(greeting.find("http"));
    }

    const std::string& Address() const { return m_Address; }

private:
    static std::vector<std::string> Command(const std::string& dataFolder, std::vector<std::string> options) {
        // Port 0 lets the system choose, which is why the address has to be read back.
        options.insert(options.begin(), {Built("quorvane-server"), "--listen", "127.0.0.1:0", "--data", dataFolder});
        return options;
    }

    std::string m_Address;
};

}  // namespace qv
