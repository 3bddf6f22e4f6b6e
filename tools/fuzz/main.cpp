// libFuzzer's entry points. scripts/fuzz runs them; the first argument is --target=NAME.

#include <cstdlib>

#include "engine/platform/Log.h"
#include "fuzz/FuzzTargets.h"

namespace {

// It lives to the end of the process, which libFuzzer leaves without unwinding.
qv::FuzzTarget* target = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const std::string_view option = *argc > 1 ? (*argv)[1] : "";
    target = qv::FuzzTarget::Named(option.substr(option.find('=') + 1)).release();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const qv::LogSink abortOnFault([](qv::LogLevel level, const std::string& text) {
        if (level != qv::LogLevel::FAULT || target->Expects(text)) return;
        fmt::print(stderr, "fault: {}\n", text);
        std::abort();
    });
    target->Feed({reinterpret_cast<const char*>(data), size});
    return 0;
}
