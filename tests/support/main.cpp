/*
 * Runs the tests under a log sink that turns a fault into a test failure, unless an
 * `ExpectedFaults` is alive.
 */
#include <gtest/gtest.h>

#include "engine/platform/Log.h"
#include "support/LogCapture.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const qv::LogSink failOnFault([](qv::LogLevel level, const std::string& text) {
        if (level == qv::LogLevel::FAULT && !qv::ExpectedFaults::AreExpected()) ADD_FAILURE() << "fault: " << text;
    });
    return RUN_ALL_TESTS();
}
