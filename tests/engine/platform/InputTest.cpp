/*
 * Checks key presses, typed keystrokes and movement axes of an `Input` driven by hand, with
 * `EndFrame` as the border between frames.
 */
#include "engine/platform/Input.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

namespace qv {
namespace {

TEST(Input, APressIsSeenForOneFrameHoweverShortOrRepeated) {
    Input input;
    input.PressKey("Escape");
    input.ReleaseKey("Escape");
    input.PressKey("Backspace");
    EXPECT_TRUE(input.WasKeyPressed("Escape") && input.IsKeyHeld("Escape"));
    input.EndFrame();

    // Pressed again without a release, the key is no new press but still counts as a keystroke.
    input.PressKey("Backspace");
    EXPECT_FALSE(input.IsKeyHeld("Escape") || input.WasKeyPressed("Backspace"));
    EXPECT_EQ(input.Keystrokes().size(), 1u);
}

TEST(Input, KeysAndStickNeverPushHarderThanOne) {
    Input input;
    input.PressKey("W");
    input.PressKey("Right");
    input.SetStick({1, 1});
    // Keys and stick add up to (2, 2), which is cut back to length 1.
    EXPECT_NEAR(glm::distance(input.Axes(), glm::normalize(glm::vec2(1))), 0, 1e-6);

    input.ReleaseAll();
    input.EndFrame();
    EXPECT_EQ(input.Axes(), glm::vec2(0));
}

}  // namespace
}  // namespace qv
