/*
 * Turns the command line into server options, starts the game server and sleeps until SIGINT or
 * SIGTERM. The signals are blocked and the file limit is raised before the server is built, since
 * new threads inherit the mask and connections count against the limit. A bad option prints its
 * message and the usage, another failure just its message, and both end with EXIT_FAILURE.
 */
#include <fmt/format.h>

#include <sys/resource.h>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "engine/platform/CommandLine.h"
#include "server/GameServer.h"

namespace {

constexpr const char* USAGE =
    "usage: quorvane-server [--listen HOST:PORT] --data DIR [--cert FILE --key FILE] [--connections-per-address N]\n"
    "       [--accounts-per-hour N] [--writes-per-minute N] [--failures-per-minute N] [--store-megabytes N]";
constexpr const char* DEFAULT_LISTEN = "127.0.0.1:8470";
constexpr int THREADS = 32;

qv::ServerOptions ReadOptions(const qv::CommandLine& arguments) {
    qv::ServerOptions options{.dataFolder = arguments.Require("--data"), .threads = THREADS};

    const std::string listen = arguments.Find("--listen").value_or(DEFAULT_LISTEN);
    // The last colon splits host from port, so that [::1]:8470 gives port 8470 and, once the
    // brackets are stripped below, host ::1.
    const std::size_t colon = listen.rfind(':');
    if (colon == std::string::npos) throw std::invalid_argument("--listen takes HOST:PORT");
    options.port = qv::CommandLine::Number<std::uint16_t>(listen.substr(colon + 1));
    // With nothing before the colon, as in :9000, the host keeps the default of ServerOptions.
    if (colon > 0) options.host = listen.substr(0, colon);
    std::erase_if(options.host, [](char c) { return c == '[' || c == ']'; });

    if (arguments.Find("--cert") || arguments.Find("--key")) {
        options.certificate = arguments.Require("--cert");
        options.key = arguments.Require("--key");
    }

    // Counts, none negative; 0 sets no limit.
    const auto setting = [&arguments](const char* name, auto& value) {
        if (const auto text = arguments.Find(name)) value = qv::CommandLine::Number<std::uint16_t>(*text);
    };
    setting("--connections-per-address", options.connectionsPerAddress);
    setting("--accounts-per-hour", options.limits.newAccountsPerHour);
    setting("--writes-per-minute", options.limits.writesPerMinute);
    setting("--failures-per-minute", options.limits.failuresPerMinute);
    // Without the option, the default is rounded down to whole megabytes. With 512, the store gets
    // 512 << 20 = 536,870,912 bytes; 64 bits hold the shift for any 32-bit count.
    std::int64_t megabytes = options.limits.storeBytes >> 20;
    if (const auto text = arguments.Find("--store-megabytes"))
        megabytes = qv::CommandLine::Number<std::uint32_t>(*text);
    options.limits.storeBytes = megabytes << 20;
    return options;
}

/// Each open connection is a file, and the usual soft limit of 1,024 is below what a busy server holds.
void AllowAllTheFilesItMay() {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
        // The soft limit may go up to the hard one without privileges. Should the call fail, the
        // server runs with the limit it has.
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
    }
}

}  // namespace

int main(int count, char** arguments) {
    // Blocked before any thread starts, these reach only the wait below.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    AllowAllTheFilesItMay();
    try {
        const qv::GameServer server(
            ReadOptions({count,
                         arguments,
                         {"--listen", "--data", "--cert", "--key", "--connections-per-address", "--accounts-per-hour",
                          "--writes-per-minute", "--failures-per-minute", "--store-megabytes"}}));
        fmt::print("Listening on {}\n", server.Address());
        // Stdout is fully buffered when it goes to a pipe or a file, so without this the line
        // could stay unseen while the server runs.
        std::fflush(stdout);
        int signal = 0;
        sigwait(&endings, &signal);
        return EXIT_SUCCESS;
    } catch (const std::invalid_argument& error) {
        fmt::print(stderr, "{}\n{}\n", error.what(), USAGE);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
    }
    return EXIT_FAILURE;
}
