/*
 * Hands the profile's advert records to the rows of the section and keeps the rows attached to the
 * current ones. Setup binds everything once and sets m_IsBound; from then on OnUpdate compares the
 * rows' pointers with the profile's on each frame and binds again when one differs. Events cover
 * what that comparison can't notice, such as a change of text or a reset inside a record.
 */
#include "meta/adquests/UIPanelAds.h"

#include <fmt/format.h>

#include "core/events/EventManager.h"
#include "data/GameData.h"
#include "engine/ui/Label.h"
#include "meta/adquests/UIAdsQuest.h"
#include "meta/adquests/UIPanelAdsPackage.h"
#include "profile/ProfileManager.h"

namespace qv {
namespace {

// Rebinds the ladders alone and leaves m_IsBound as it is.
constexpr const char* QUEST_READY = "UAds";

}  // namespace

REGISTER_COMPONENT(UIPanelAds);

void UIPanelAds::Describe(Fields& fields) {
    fields("m_TextResetTime", m_TextResetTime);
    fields("m_UIPanelGoldAdsPackage", m_UIPanelGoldAdsPackage);
    fields("m_UIPanelFoodAdsPackage", m_UIPanelFoodAdsPackage);
    fields("m_UIPanelGadiumAdsPackage", m_UIPanelGadiumAdsPackage);
    fields("m_UIAdsQuestGem", m_UIAdsQuestGem);
    fields("m_UIAdsQuestNormalBox", m_UIAdsQuestNormalBox);
    fields("m_UIAdsQuestEpicBox", m_UIAdsQuestEpicBox);
}

void UIPanelAds::OnCreate() {
    EventManager::StartListening(Event::UPDATE_TEXT, this, &UIPanelAds::UpdateText);
    EventManager::StartListening(QUEST_READY, this, &UIPanelAds::UpdateAdsPackage);
    // A new day resets the quests' limits in place, which no row would notice by itself.
    EventManager::StartListening(Event::NEW_DAY, this, [this] {
        // Before the first Setup there is nothing to refresh, and Setup will read the current
        // records itself.
        if (m_IsBound) Rebind();
    });
}

void UIPanelAds::Rebind() {
    UpdateAdsPackage();
    UpdateAdsQuest();
}

void UIPanelAds::Setup() {
    UpdateAdsPackage();
    UpdateAdsQuest();
    UpdateText();
    m_IsBound = true;
}

void UIPanelAds::UpdateAdsPackage() {
    const auto profile = ProfileManager::MyProfile();
    m_UIPanelGoldAdsPackage->Setup(profile->GetGoldAdsPackage());
    m_UIPanelFoodAdsPackage->Setup(profile->GetFoodAdsPackage());
    m_UIPanelGadiumAdsPackage->Setup(profile->GetGadiumAdsPackage());
}

void UIPanelAds::UpdateAdsQuest() {
    const auto profile = ProfileManager::MyProfile();
    m_UIAdsQuestGem->Setup(profile->GetAdsQuestGem());
    m_UIAdsQuestNormalBox->Setup(profile->GetAdsQuestNormalBox());
    m_UIAdsQuestEpicBox->Setup(profile->GetAdsQuestEpicBox());
}

void UIPanelAds::UpdateText() {
    // Cached because OnUpdate builds the line on every frame; UPDATE_TEXT renews it.
    m_ResetString = GameData::Instance()->GetGameTextByID(Text::OFFERS_RESET_IN);
}

// Compares pointers, not contents, so a record changed in place doesn't count as stale. One
// difference is enough to bind all six rows again.
bool UIPanelAds::IsBoundToStaleRecords() const {
    const auto profile = ProfileManager::MyProfile();
    return m_UIPanelGoldAdsPackage->Ladder() != profile->GetGoldAdsPackage() ||
           m_UIPanelFoodAdsPackage->Ladder() != profile->GetFoodAdsPackage() ||
           m_UIPanelGadiumAdsPackage->Ladder() != profile->GetGadiumAdsPackage() ||
           m_UIAdsQuestGem->Quest() != profile->GetAdsQuestGem() ||
           m_UIAdsQuestNormalBox->Quest() != profile->GetAdsQuestNormalBox() ||
           m_UIAdsQuestEpicBox->Quest() != profile->GetAdsQuestEpicBox();
}

void UIPanelAds::OnUpdate() {
    m_TextResetTime->SetText(fmt::format("{} {}", m_ResetString, ProfileManager::MyProfile()->GetTimeToNewDay()));
    // Testing m_IsBound first keeps the comparison from running before Setup has filled the rows.
    if (m_IsBound && IsBoundToStaleRecords()) Rebind();
}

}  // namespace qv
