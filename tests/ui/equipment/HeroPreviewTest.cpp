/*
 * Checks the studio that displays a dressed hero and the inventory tabs that choose whom it
 * displays. The tests call the studio's Setup for a hero, then look at the character it leaves
 * current: what it wears, and whether it is the same object as before. The studio is a single
 * shared instance, so successive Setup calls in a test build on each other. The tab test separates
 * three things: the hero reported, the hero previewed and the hero selected in the profile.
 */
#include <gmock/gmock.h>

#include "data/GameData.h"
#include "drive/Battles.h"
#include "drive/Harness.h"
#include "profile/ProfileManager.h"
#include "support/SeededProfiles.h"
#include "ui/equipment/heroes/MiniCharacterStudio.h"
#include "ui/equipment/heroes/UICharacter.h"
#include "ui/equipment/heroes/UIPanelHeroSelector.h"
#include "ui/equipment/inventory/PanelInventory.h"
#include "ui/shell/GUIManager.h"

namespace qv {
namespace {

class HeroPreview : public testing::Test {
protected:
    // The save is seeded before Start so that the game begins with it. Popups open in the main
    // menu are hidden so that they do not cover what a test taps.
    HeroPreview() {
        SeedFixtureProfile(m_Game, "midgame");
        m_Game.Start();
        GoToMainMenu(m_Game);
        GUIManager::Instance()->HideAllUIPopup();
    }

    static Ref<MiniCharacterStudio> Studio() { return MiniCharacterStudio::Instance(); }

    Harness m_Game;
};

TEST_F(HeroPreview, TheSameHeroIsDressedAgainAndAnotherTakesItsPlace) {
    Studio()->Setup(CharacterType::LARZ);
    const Ref<UICharacter> larz = Studio()->m_UICurrentCharacter;
    ASSERT_TRUE(larz);
    EXPECT_EQ(larz->m_WeaponID,
              ProfileManager::MyProfile()->GetCharacterProfile(CharacterType::LARZ)->GetEquippedWeaponID());

    Studio()->Setup(CharacterType::LARZ);
    // The flag describes the latest Setup: false here because Larz was already on show, true below
    // once Hank replaces him.
    EXPECT_FALSE(Studio()->HasChangeCharacter);
    EXPECT_EQ(Studio()->m_UICurrentCharacter, larz);

    Studio()->Setup(CharacterType::HANK);
    EXPECT_TRUE(Studio()->HasChangeCharacter);
    EXPECT_FALSE(larz->Self().IsActiveSelf()) << "Larz went back to its pool";
}

TEST_F(HeroPreview, AnUnownedHeroWearsItsBaseOutfitAndTwinGunsReturnOnce) {
    Studio()->Setup(CharacterType::FENRIR);
    const Ref<UICharacter> fenrir = Studio()->m_UICurrentCharacter;
    // There is no owned equipment to read for Fenrir, so the expected IDs come from the game data,
    // with 0 for the wing.
    const CharacterBaseEquipment& base = GameData::Instance()->GetCharacterBaseEquipment(CharacterType::FENRIR);
    EXPECT_EQ(fenrir->m_WeaponID, base.weapon);
    EXPECT_EQ(fenrir->m_HelmetID, base.helmet);
    EXPECT_EQ(fenrir->m_WingID, 0);
    ASSERT_TRUE(fenrir->m_Weapon1 && fenrir->m_Weapon2);
    EXPECT_NE(fenrir->m_Weapon1, fenrir->m_Weapon2);

    // Dressing again hands both guns back, and the pool gives each out only once.
    const Ref<Node> first = fenrir->m_Weapon1, second = fenrir->m_Weapon2;
    Studio()->Setup(CharacterType::FENRIR);
    // If one gun were handed back twice, the pool could give the same node out for both hands.
    EXPECT_NE(fenrir->m_Weapon1, fenrir->m_Weapon2);
    EXPECT_TRUE(first->IsActiveSelf() && second->IsActiveSelf());
}

TEST_F(HeroPreview, TheInventoryTabsOfferTwoHeroesAndMayRefuseALockedOne) {
    m_Game.Tap("InventoryTab");
    m_Game.WaitFor("PanelInventory.m_TextCharacterName");
    const Ref<UIPanelHeroSelector> tabs = Node::FindAll<UIPanelHeroSelector>().front();
    int shown = 0;
    for (const Ref<UICharacterSelector>& tab : Node::FindAll<UICharacterSelector>()) {
        if (tab->Self().IsActive()) ++shown;
    }
    EXPECT_EQ(shown, 2);

    CharacterType heard = CharacterType::NONE;
    // The lambda writes to a local variable, so the callback may only run while this test does.
    tabs->m_OnSelectCallback = {tabs, [&heard](CharacterType hero) { heard = hero; }};
    tabs->IsAllowSelectLockedHero = false;
    tabs->OnSelectedCharacter(CharacterType::HANK);
    // A refused hero is still reported to the callback; only the studio and the profile stay with
    // Larz.
    EXPECT_EQ(heard, CharacterType::HANK);
    EXPECT_EQ(Studio()->m_CharacterType, CharacterType::LARZ);
    EXPECT_EQ(ProfileManager::MyProfile()->GetSelectedCharacterType(), CharacterType::LARZ);

    tabs->IsAllowSelectLockedHero = true;
    tabs->OnSelectedCharacter(CharacterType::HANK);
    EXPECT_EQ(Studio()->m_CharacterType, CharacterType::HANK);
    EXPECT_EQ(ProfileManager::MyProfile()->GetSelectedCharacterType(), CharacterType::LARZ) << "Hank is not owned";
}

}  // namespace
}  // namespace qv
