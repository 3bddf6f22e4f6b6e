/*
 * Gives one spelling to the node tags, event names, saved entries, loot box names and remote
 * settings that code passes around as plain text. The event names are taken from Event, while the
 * others are spelled out here. The constants are character pointers, so == between two of them
 * compares addresses; compare the text through std::string_view instead.
 */
#pragma once

#include "core/events/Events.h"

/// Texts that several subsystems must spell alike.
namespace qv::Keys {

// Node tags.
inline constexpr const char* Tags_Player = "Player";
inline constexpr const char* Tags_PlayerTriggerBody = "PlayerTriggerBody";
inline constexpr const char* Tags_Enemy = "Enemy";
inline constexpr const char* Tags_Item = "Item";

// Events.
inline constexpr const char* OnlineTimeGoal = Event::ONLINE_TIME_GOAL;
// Aliasing the Event constant keeps both names on one text, so a change there reaches the users of
// either.
inline constexpr const char* RateGame = Event::RATE_GAME;
inline constexpr const char* NewDay = Event::NEW_DAY;
inline constexpr const char* OnClaimQuest = Event::ON_CLAIM_QUEST;
inline constexpr const char* OnResetQuest = Event::ON_RESET_QUEST;
inline constexpr const char* OnResetLootBox = Event::ON_RESET_LOOT_BOX;
inline constexpr const char* OffSuperSale = Event::OFF_SUPER_SALE;
inline constexpr const char* OnResetJudgeSale = Event::ON_RESET_JUDGE_SALE;
inline constexpr const char* CheckNotify = Event::CHECK_NOTIFY;
inline constexpr const char* UpdateDailyGiftNotify = Event::UPDATE_DAILY_GIFT_NOTIFY;

// Saved entries and timers. The two try counters are followed by a level.
inline constexpr const char* PLAYER_INFO_PATH = "PI";
// A value saved under one text is not found under another, so rename the constant freely but keep
// its text.
inline constexpr const char* key_winning_box = "WB";
inline constexpr const char* key_demo_tutorial = "demoTutorial";
inline constexpr const char* key_energy_time = "ket";
inline constexpr const char* key_ads_gem = "kag";
// Append the level to a std::string, not to the pointer: key_level_try_time + 3 merely skips three
// characters and gives "tt_".
inline constexpr const char* key_level_try_time = "lv_tt_";
// Starts with all of key_level_try_time, so a search by that prefix matches these entries too.
// Level 3 gives "lv_tt_f_3" here and "lv_tt_3" there.
inline constexpr const char* key_level_try_time_on_first_win = "lv_tt_f_";
inline constexpr const char* key_first_check_language = "language";
inline constexpr const char* key_match_data = "mdt";
inline constexpr const char* key_end_game_reward = "er";
inline constexpr const char* key_first_gear = "fg";
inline constexpr const char* key_first_dropping_gear = "fdg";
inline constexpr const char* key_endless_season = "endless_season";
inline constexpr const char* key_first_check_fb_new_version = "fb_first";
inline constexpr const char* key_connected_to_data = "fb_cn";
inline constexpr const char* key_test_unlimit_enemy_hp = "teu";
inline constexpr const char* key_test_no_attack = "ten";

// Loot boxes.
inline constexpr const char* gNormalBoxPackage = "normalBox";
inline constexpr const char* gEpicBoxPackage = "epicBox";
inline constexpr const char* gLegendBoxPackage = "legendBox";

// Remote configuration.
inline constexpr const char* key_remote_blood = "active_blood";
inline constexpr const char* key_remote_level_length = "level_length";
inline constexpr const char* key_remote_interstitial = "show_interstitial";
inline constexpr const char* key_remote_interstitial_time = "interstitial_time";
inline constexpr const char* key_remote_difficulty_point = "difficulty_point";
// The unnumbered key is also the start of the numbered ones, so match whole texts.
inline constexpr const char* key_remote_difficulty_point1 = "difficulty_point1";
inline constexpr const char* key_remote_difficulty_point2 = "difficulty_point2";
inline constexpr const char* key_remote_difficulty_point3 = "difficulty_point3";
inline constexpr const char* key_remote_hp_point = "hp_point";
inline constexpr const char* key_remote_hp_point1 = "hp_point1";
inline constexpr const char* key_remote_hp_point2 = "hp_point2";
inline constexpr const char* key_remote_hp_point3 = "hp_point3";
inline constexpr const char* key_remote_epicbox_adquest_time = "adq_epicbox";

}  // namespace qv::Keys
