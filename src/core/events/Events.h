/*
 * Gives broadcast names one shared spelling, so that the code that fires an event and the code
 * that listens for it meet on the same text. The bus looks a name up by its characters, not by its
 * address. No name is registered in advance: its first listener creates the entry, and firing a
 * name without one does nothing. Listeners take no arguments, so each has to fetch the current
 * state itself.
 */
#pragma once

/// The names fired on the `EventManager`. A refill timer may also fire its own key.
namespace qv::Event {

// The profile's balances and counters.
inline constexpr const char* UPDATE_GOLD = "UpdateGold";
// Firing runs the listeners before `TriggerEvent` returns, so store the new balance first. If it
// drops from 100 to 80 only after the firing, the listeners still read 100.
inline constexpr const char* UPDATE_GEM = "UpdateGem";
inline constexpr const char* UPDATE_DIAMOND = "UpdateDiamond";
inline constexpr const char* UPDATE_LIFE = "UpdateLife";
// Lookup is case-sensitive: a listener under "UpdateExp" would not hear "UpdateEXP".
inline constexpr const char* UPDATE_EXP = "UpdateEXP";
inline constexpr const char* UPDATE_LEVEL = "UpdateLevel";
inline constexpr const char* UPDATE_STAR = "UpdateStar";
// Does not imply `UPDATE_GOLD`. A listener registered under both names runs twice when both are
// fired.
inline constexpr const char* ON_CONSUME_GOLD = "OnConsumeGold";
inline constexpr const char* ON_CONSUME_GEM = "OnConsumeGem";
inline constexpr const char* ON_CONSUME_ENERGY = "OnConsumeEnergy";
inline constexpr const char* PING_GOLD = "PingGold";
inline constexpr const char* PING_GEM = "PingGem";

// Days, seasons and offers.
inline constexpr const char* NEW_DAY = "NewDay";
inline constexpr const char* ONLINE_TIME_GOAL = "OnlineTimeGoal";
inline constexpr const char* RESET_ENDLESS_MODE = "ResetEndlessMode";
inline constexpr const char* RESET_TOWER_MODE = "ResetTowerMode";
inline constexpr const char* ON_RESET_LOOT_BOX = "OnResetLootBox";
inline constexpr const char* OFF_SUPER_SALE = "OffSuperSale";
inline constexpr const char* ON_RESET_JUDGE_SALE = "OnResetJudgeSale";
inline constexpr const char* UPDATE_OFFER_PACK = "UpdateOfferPack";
inline constexpr const char* UPDATE_DAILY_GIFT_NOTIFY = "UpdateDailyGiftNotify";
inline constexpr const char* RATE_GAME = "RateGame";

// Quests, achievements, mail and the tutorial.
inline constexpr const char* UPDATE_QUEST = "UpdateQuest";
// Names match as a whole, not by prefix: firing "UpdateQuest" reaches neither this one nor
// "UpdateQuestReward".
inline constexpr const char* UPDATE_MAIN_QUEST = "UpdateMainQuest";
inline constexpr const char* UPDATE_QUEST_REWARD = "UpdateQuestReward";
inline constexpr const char* ON_CLAIM_QUEST = "OnClaimQuest";
inline constexpr const char* ON_RESET_QUEST = "OnResetQuest";
inline constexpr const char* CHECK_NOTIFY = "CheckNotify";
inline constexpr const char* CHECK_NOTIFY_ACHIEVEMENT = "CheckNotifyAchievement";
inline constexpr const char* CHECK_QUEST_OR_ACHIEVEMENT_CLAIM = "CheckQuestOrAchievementClaim";
inline constexpr const char* CHECK_BONUS = "CheckBonus";
inline constexpr const char* CHECK_MAIL_BOX = "CheckMailBox";
inline constexpr const char* ON_MAIL_RECEIVED = "OnMailReceived";
inline constexpr const char* UPDATE_MAIL_NOTIFICATION = "UpdateMailNotification";
inline constexpr const char* UPDATE_TUTORIAL = "UpdateTutorial";

// Heroes and equipment.
inline constexpr const char* UPDATE_CHARACTER = "UpdateCharacter";
inline constexpr const char* UPDATE_CHARACTER_PROFILE = "UpdateCharacterProfile";
inline constexpr const char* UPDATE_EQUIPMENT = "UpdateEquipment";
// The bus has no wildcard, so a listener for all four of these changes needs four registrations,
// and as many `StopListening` calls to remove them while its owner lives.
inline constexpr const char* ON_WEAPON_CHANGE = "OnWeaponChange";
inline constexpr const char* ON_HELMET_CHANGE = "OnHelmetChange";
inline constexpr const char* ON_ARMOR_CHANGE = "OnArmorChange";
inline constexpr const char* ON_WING_CHANGE = "OnWingChange";
inline constexpr const char* UPDATE_GEAR = "UpdateGear";
inline constexpr const char* UPDATE_ITEM_IMAGE = "UpdateItemImage";
inline constexpr const char* UPDATE_ITEM_STATS = "UpdateItemStats";
inline constexpr const char* UPDATE_ITEM_UI = "UpdateItemUI";
inline constexpr const char* UPDATE_CRAFTING_UI = "UpdateCraftingUI";
inline constexpr const char* UPDATE_COURIER_UI = "UpdateCourierUI";
inline constexpr const char* UPDATE_DRONE_STATUS = "UpdateDroneStatus";

// The shop.
inline constexpr const char* UPDATE_SHOP = "UpdateShop";
inline constexpr const char* UPDATE_SHOP_INFO = "UpdateShopInfo";
// "VIP" is in capitals here but "Vip" in the next two texts, so use the constants instead of
// typing the names.
inline constexpr const char* UPDATE_VIP_SHOP_STATUS = "UpdateVIPShopStatus";
inline constexpr const char* UPDATE_VIP_BENEFITS = "UpdateVipBenefits";
inline constexpr const char* UPDATE_VIP_STATUS = "UpdateVipStatus";
inline constexpr const char* BUY_IAP_SUCCESS = "BuyIAPSuccess";
inline constexpr const char* OPEN_BOX_SUCCESS = "OpenBoxSuccess";

// The match.
inline constexpr const char* STOP_FIRE = "StopFire";
inline constexpr const char* TRANSITION_STAGE = "TransitionStage";
inline constexpr const char* ON_DAMAGE_EFFECT = "OnDamageEffect";
inline constexpr const char* ON_SHIELD_EFFECT = "OnShieldEffect";
inline constexpr const char* ON_UPDATE_HUD_UI = "OnUpdateHUDUI";

// Screens.
inline constexpr const char* OPEN_SHOP = "OpenShop";
inline constexpr const char* OPEN_ADS_TAB = "OpenAdsTab";
inline constexpr const char* OPEN_FOOD_GAD_TAB = "OpenFoodGadTab";
inline constexpr const char* OPEN_GEM_TAB = "OpenGemTab";
inline constexpr const char* OPEN_GOLD_TAB = "OpenGoldTab";
inline constexpr const char* OPEN_CRAFTING = "OpenCrafting";
inline constexpr const char* OPEN_INVENTORY = "OpenInventory";
inline constexpr const char* OPEN_MAIN_BOARD = "OpenMainBoard";
// With no argument to tell opening from closing, each has its own name, and code that follows both
// must listen to both.
inline constexpr const char* HAS_A_POPUP_OPEN = "HasAPopupOpen";
inline constexpr const char* HAS_A_POPUP_CLOSE = "HasAPopupClose";
inline constexpr const char* DOUBLE_CLICK_ENTER = "DoubleClickEnter";
// The bus does not pair or count these two: firing this twice and `TURN_OFF_LOADING` once runs the
// listeners just that often.
inline constexpr const char* TURN_ON_LOADING = "TurnOnLoading";
inline constexpr const char* TURN_OFF_LOADING = "TurnOffLoading";
inline constexpr const char* UPDATE_UI_LEVEL = "UpdateUILevel";
inline constexpr const char* UPDATE_WORLD_MAP = "UpdateWorldMap";

// Settings and online services.
inline constexpr const char* UPDATE_TEXT = "UpdateText";
inline constexpr const char* MUSIC_CHANGE = "MusicChange";
inline constexpr const char* SOUND_CHANGE = "SoundChange";
inline constexpr const char* VIBRATE_CHANGE = "VibrateChange";
inline constexpr const char* UPDATE_REMOTE_CONFIGS = "UpdateRemoteConfigs";
inline constexpr const char* UPDATE_LOGIN_BUTTON = "UpdateLoginButton";
inline constexpr const char* FACEBOOK_STATUS_CHANGED = "FacebookStatusChanged";
inline constexpr const char* INGAME_FRIEND_LOADED = "IngameFriendLoaded";
// A new constant needs a text of its own, since two with equal text would share one list of
// listeners.
inline constexpr const char* SHOW_CONFIRM_POPUP_NEW = "ShowConfirmPopupNew";

}  // namespace qv::Event
