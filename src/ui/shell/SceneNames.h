/*
 * Names the scenes as shared compile-time strings; inline gives all including sources one
 * definition, and == on them compares pointers, not text.
 */
#pragma once

namespace qv::SceneName {

inline constexpr const char* INIT = "InitScene";
inline constexpr const char* TITLE = "StartMenu";
inline constexpr const char* MENU = "MainMenu";
inline constexpr const char* CAMPAIGN = "MainScene";
inline constexpr const char* ENDLESS = "MainSceneEndless";
inline constexpr const char* BOSS = "MainSceneBoss";
inline constexpr const char* TOWER = "MainSceneTower";

}  // namespace qv::SceneName
