/*
 * Sets up the profile's advert offers and advert quests, and answers whether rewards tied to them
 * can be had now. The three offers share one path, in which an OfferKind supplies the name, the
 * timer key and the source of the steps. Quests are built or taken from the save, then given the
 * rewards and the trigger name that the save lacks. The Init and Load methods have to run before
 * the readiness checks, which use the offers and quests without testing for null.
 */
#include "data/GameData.h"
#include "profile/PlayerProfile.h"
#include "profile/adverts/AdsPackage.h"
#include "profile/adverts/AdsQuest.h"

namespace qv {
namespace {

constexpr int OFFER_RESET_SECONDS = 300;
constexpr size_t OFFER_STEPS = 3;
constexpr int END_GAME_REWARD_LEVEL = 3;
constexpr int RATING_LEVEL = 5;
constexpr float RATING_PAUSE_SECONDS = 600;

constexpr const char* QUEST_READY_EVENT = "UAds";
constexpr int EPIC_BOX_QUEST_VIDEOS = 5;
constexpr int NORMAL_BOX_QUEST_SECONDS = 600;
constexpr int NORMAL_BOX_QUEST_LIMIT = 5;
constexpr int GEM_QUEST_SECONDS = 43'200;
constexpr int GEM_QUEST_GEMS = 50;

/// One of the three advert offers.
struct OfferKind {
    const char* name;
    const char* timerKey;
    // A plain function pointer, so lambdas without captures and static functions both fit and the
    // kinds can be constants.
    std::vector<AdsSalePackage> (*steps)(int passedLevel);
};

constexpr OfferKind GOLD_OFFER{"Gold", "GA",
                               [](int level) { return GameData::Instance()->GetGoldAdsSalePackages(level); }};
constexpr OfferKind FOOD_OFFER{"Food", "FA", GameData::GetFoodAdsSalePackages};
constexpr OfferKind GADIUM_OFFER{"Gadium", "SA", [](int) { return GameData::GetGadiumAdsSalePackages(); }};

std::shared_ptr<AdsPackage> MakeOffer(const OfferKind& kind, int passedLevel) {
    const auto offer = std::make_shared<AdsPackage>();
    offer->SetPackageName(kind.name);
    offer->Init(OFFER_RESET_SECONDS, kind.timerKey, kind.steps(passedLevel));
    return offer;
}

// Takes the pointer by reference, because a missing offer is created in the profile's own member.
void LoadOrMakeOffer(std::shared_ptr<AdsPackage>& offer, const OfferKind& kind, int passedLevel) {
    if (!offer) {
        offer = MakeOffer(kind, passedLevel);
        return;
    }
    offer->SetPackageName(kind.name);
    offer->Load(kind.timerKey);
    // A saved offer with three steps keeps them; one with two gets the whole set anew, chosen for
    // the level passed in.
    if (offer->sps.size() < OFFER_STEPS) offer->SetPackage(kind.steps(passedLevel));
}

std::shared_ptr<AdsQuest> MakeQuest(int id, int goal, int cooldown, int limit) {
    const auto quest = std::make_shared<AdsQuest>();
    quest->Init(id, goal, cooldown, limit);
    return quest;
}

/// Gives the three quests what their saved form lacks.
void CompleteQuests(PlayerProfile& profile) {
    // Uses all three quests unchecked, so none may be null here.
    profile.aqe->SetRewards({ItemType::EPIC_BOX, 1});
    profile.aqn->SetRewards({ItemType::NORMAL_BOX, 1});
    profile.aqg->SetRewards({ItemType::GEM, GEM_QUEST_GEMS});
    for (const auto& quest : {profile.aqe, profile.aqn, profile.aqg}) quest->SetReadyTriggerName(QUEST_READY_EVENT);
}

}  // namespace

// Replaces the offer outright, unlike InitGoldAdsPackage, which keeps a saved one.
void PlayerProfile::ResetGoldAdsPackage() {
    ga = MakeOffer(GOLD_OFFER, lv);
}

void PlayerProfile::ResetFoodAdsPackage() {
    fa = MakeOffer(FOOD_OFFER, lv);
}

void PlayerProfile::ResetGadiumAdsPackage() {
    sa = MakeOffer(GADIUM_OFFER, lv);
}

void PlayerProfile::InitGoldAdsPackage() {
    LoadOrMakeOffer(ga, GOLD_OFFER, lv);
}

void PlayerProfile::InitFoodAdsPackage() {
    LoadOrMakeOffer(fa, FOOD_OFFER, lv);
}

void PlayerProfile::InitGadiumAdsPackage() {
    LoadOrMakeOffer(sa, GADIUM_OFFER, lv);
}

bool PlayerProfile::IsReadyAdsPackage() const {
    return ga->IsReadyToWatch() || sa->IsReadyToWatch() || fa->IsReadyToWatch();
}

void PlayerProfile::InitAdsQuest() {
    // Five videos for one epic box, with a cooldown taken from a profile setting instead of a
    // constant.
    aqe = MakeQuest(1, EPIC_BOX_QUEST_VIDEOS, m_Remote_AdsQuest_EpicBox, 1);
    aqn = MakeQuest(2, 1, NORMAL_BOX_QUEST_SECONDS, NORMAL_BOX_QUEST_LIMIT);
    // The cooldown of 43,200 seconds is twelve hours.
    aqg = MakeQuest(3, 1, GEM_QUEST_SECONDS, 1);
    CompleteQuests(*this);
}

void PlayerProfile::LoadAdsQuest() {
    // One missing quest is enough to rebuild all three, which also drops the progress of the other
    // two.
    if (!aqe || !aqn || !aqg) InitAdsQuest();
    UpdateAdsQuestEpicBoxTime();
    // Overwrites the saved cooldown and limit, so a change to the constants reaches existing saves
    // too.
    aqn->SetAdsCooldownTime(NORMAL_BOX_QUEST_SECONDS);
    aqn->SetLimit(NORMAL_BOX_QUEST_LIMIT);
    for (const auto& quest : {aqe, aqn, aqg}) quest->Load();
    CompleteQuests(*this);
}

void PlayerProfile::UpdateAdsQuest() {
    // Raw pointers spare the reference counting that a list of shared pointers would cost; the
    // null test lets this run before the quests exist.
    for (AdsQuest* quest : {aqe.get(), aqn.get(), aqg.get()}) {
        if (quest) quest->Update();
    }
}

void PlayerProfile::UpdateAdsQuestEpicBoxTime() {
    if (aqe) aqe->SetAdsCooldownTime(m_Remote_AdsQuest_EpicBox);
}

void PlayerProfile::RefreshLimitedAdsQuest() {
    for (const auto& quest : {aqe, aqn, aqg}) {
        if (quest) quest->ResetLimit();
    }
}

bool PlayerProfile::IsReadyToWatchAdsQuest() const {
    return aqn->IsReadyToWatch() || aqe->IsReadyToWatch() || aqg->IsReadyToWatch();
}

bool PlayerProfile::IsGoodToGetAdsGem() const {
    return AG.GetCurrentValue() > 0;
}

void PlayerProfile::ConsumeAdsGem() {
    AG.Consume(1);
}

std::string PlayerProfile::GetTimeToNextAdsGem() const {
    return AG.GetTimeToNextAdd(5, "");
}

bool PlayerProfile::IsGoodToShowEndGameReward() const {
    return lv >= END_GAME_REWARD_LEVEL && ER.GetCurrentValue() > 0;
}

void PlayerProfile::ConsumeEndGameReward() {
    if (ER.GetCurrentValue() > 0) {
        ER.Consume(1);
    } else {
        // With nothing left to consume, the call resets the time instead.
        ER.ResetTime();
    }
}

void PlayerProfile::ShowRate() {
    // Keeps IsGoodToShowRateGame false until m_RateTime has come down to 0 or below.
    m_RateTime = RATING_PAUSE_SECONDS;
}

bool PlayerProfile::IsGoodToShowRateGame() const {
    return RG == 0 && m_RateTime <= 0 && lv >= RATING_LEVEL;
}

}  // namespace qv
