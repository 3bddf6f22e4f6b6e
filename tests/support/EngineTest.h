#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/scene/Assets.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Template.h"

namespace qv {

inline std::filesystem::path FixturesFolder() {
    return std::filesystem::canonical(Assets::ShareFolder() / "assets").parent_path() / "tests" / "fixtures";
}

/// A bare engine on the game's assets, with tests/fixtures/assets laid over them.
class EngineTest : public testing::Test {
protected:
    static constexpr float FRAME = 1.f / 60;

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) m_Engine.Step(FRAME);
    }
    void Run(float seconds) { Step(RoundToInt(seconds / FRAME)); }

    /// Instantiates a template written in the test.
    static Ref<Node> Make(std::string_view json, Ref<Node> parent = nullptr) {
        return Template::FromJson("Fixture", Json::Parse(json)).Instantiate(parent);
    }

    Engine m_Engine{{{Assets::ShareFolder() / "assets", FixturesFolder() / "assets"}}};
};

}  // namespace qv
