/*
 * Drives the courier popup through a whole game: a changed save is seeded, the game started, the
 * popup opened, and its buttons tapped. The results are read from three sides, which are the
 * profile, the texts of the popup and the models that stand in the menu. The cases cover sending a
 * courier along and calling it back, the step to the last level, and the way to the shop when
 * something runs short.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>

#include "core/events/EventManager.h"
#include "core/events/Events.h"
#include "data/GameData.h"
#include "data/Text.h"
#include "drive/Harness.h"
#include "drive/Openers.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"
#include "support/SeededProfiles.h"
#include "ui/equipment/couriers/PopupCourier.h"

namespace qv {
namespace {

/// The courier popup over the veteran's save, whose only courier is Gyro, owned at level 7 and sent along.
class CourierPopup : public testing::Test {
protected:
    // The save has to be in the store before the game starts, so a second call in one test needs
    // the game to be quit first.
    void Open(std::string_view changes) {
        SeedFixtureProfile(m_Game, "veteran", changes);
        m_Game.Start();
        OpenScreen(m_Game, UIID::POPUP_COURIER);
    }

    static PlayerProfile& Profile() { return *ProfileManager::MyProfile(); }
    static std::string Caption(int id) { return GameData::Instance()->GetGameTextByID(id); }
    /// The name stands in capitals.
    static std::string Shown(std::string name) {
        // The parameter is an unsigned char because toupper is undefined for negative values,
        // which a plain char may hold.
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::toupper(c); });
        return name;
    }

    static Ref<PopupCourier> Popup() {
        return GUIManager::Instance()->GetUICanvasByID<PopupCourier>(UIID::POPUP_COURIER);
    }

    /// The menu's model of the courier sent along, and which of its forms shows; empty while none is sent.
    static std::vector<std::string> MenuCourier() {
        std::vector<std::string> shown;
        for (const Ref<UICourierManager>& stand : Node::FindAll<UICourierManager>()) {
            for (const Ref<Node>& model : stand->Self().FindChild("Couriers")->Children()) {
                if (!model->IsActiveSelf()) continue;
                for (const Ref<Node>& form : model->Children()) {
                    // Every active form is listed, so two forms showing at once would fail a test
                    // that expects one. Gyro gives "Gyro/Walk" at level 7 and "Gyro/Fly" at level
                    // 10.
                    if (form->IsActiveSelf()) shown.push_back(model->Name() + "/" + form->Name());
                }
            }
        }
        return shown;
    }

    /// From now on, notes which sections of the shop are asked for.
    void HeardSections() {
        // A fresh node and an empty list let each case start from nothing.
        m_Ear = Node::Create("Ear");
        m_Heard.clear();
        // All three are heard, so that a wrong section would turn up in the list as well.
        for (const std::string_view section : {Event::OPEN_SHOP, Event::OPEN_GEM_TAB, Event::OPEN_FOOD_GAD_TAB}) {
            // `section` is captured by value, since the callback runs after the loop has moved on.
            EventManager::StartListening(section, m_Ear, [this, section] { m_Heard.emplace_back(section); });
        }
    }

    Harness m_Game;
    Ref<Node> m_Ear;
    std::vector<std::string> m_Heard;
};

TEST_F(CourierPopup, WithNoneSentAlongItOpensOnTheFirstAndTheMenuShowsNone) {
    Open(R"({"cce": -1})");
    // With -1 in the save no courier is chosen, and the popup falls back to the one with id 1.
    EXPECT_EQ(Popup()->CurrentCourierID(), 1);
    EXPECT_EQ(m_Game.TextOf("Stage/Name"), Shown(Profile().GetCourierByID(1)->n));
    EXPECT_EQ(m_Game.TextOf("Choices/Equip/Face/Caption"), Caption(Text::EQUIP));
    EXPECT_TRUE(MenuCourier().empty());

    // Sending it along, and once more to call it back.
    m_Game.Tap("PopupCourier.m_ButtonEquip");
    EXPECT_EQ(Profile().cce, 1);
    EXPECT_THAT(MenuCourier(), testing::ElementsAre("Gyro/Walk"));
    EXPECT_EQ(m_Game.TextOf("Choices/Equip/Face/Caption"), Caption(Text::UNEQUIP));
    // The same button works both ways, and its caption names what the next tap will do.
    m_Game.Tap("PopupCourier.m_ButtonEquip");
    EXPECT_EQ(Profile().cce, PlayerProfile::NO_COURIER);
    EXPECT_TRUE(MenuCourier().empty());
    EXPECT_EQ(m_Game.TextOf("Choices/Equip/Face/Caption"), Caption(Text::EQUIP));
}

TEST_F(CourierPopup, TheLastLevelFliesInItsSecondFormAndCannotBeFedAgain) {
    // Level 9 is one below the last and the food is plentiful, so a single tap is enough to reach
    // 10.
    Open(R"({"cu": [{"id": 1, "lv": 9}], "cf": 100000})");
    EXPECT_EQ(m_Game.TextOf("Choices/Equip/Face/Caption"), Caption(Text::UNEQUIP)) << "it is sent along";
    EXPECT_FALSE(m_Game.IsShown("Progress/Maximum"));
    m_Game.Tap("PopupCourier.m_ButtonUpgrade");
    m_Game.Wait(0.2);
    EXPECT_EQ(Profile().GetCourierByID(1)->lv, 10);
    // At the last level the name shown comes from `fn`, where the first test expects `n` at a
    // lower one.
    EXPECT_EQ(m_Game.TextOf("Stage/Name"), Shown(Profile().GetCourierByID(1)->fn));
    EXPECT_TRUE(m_Game.IsShown("Progress/Maximum"));
    EXPECT_FALSE(m_Game.Find("PopupCourier.m_ButtonUpgrade")->enabled);
    EXPECT_THAT(MenuCourier(), testing::ElementsAre("Gyro/Fly"));
}

TEST_F(CourierPopup, AShortageOffersTheShopSectionThatSellsWhatIsMissing) {
    struct Case {
        const char* changes;
        bool isLocked;
        const char* button;
        const char* section;
    };
    // Each case plays a game of its own, opened and quit within the loop. The first lacks food for
    // an upgrade, the second lacks what buying the courier costs.
    for (const auto [changes, isLocked, button, section] :
         {Case{R"({"cf": 0})", false, "PopupCourier.m_ButtonUpgrade", Event::OPEN_FOOD_GAD_TAB},
          {R"({"ic": "0"})", true, "PopupCourier.m_ButtonBuyGold", Event::OPEN_GEM_TAB}}) {
        SCOPED_TRACE(changes);
        Open(changes);
        if (isLocked) {
            // Every save owns the first courier, so this one is taken away to show it for sale.
            Profile().cu.clear();
            // The choice has to go as well, or the profile would still name a courier that it no
            // longer owns.
            Profile().cce = PlayerProfile::NO_COURIER;
            // The popup was opened while the courier was owned, so it is closed and opened again
            // to show the changed profile.
            GUIManager::Instance()->HideAllUIPopup();
            OpenScreen(m_Game, UIID::POPUP_COURIER);
        }
        // Noted before the tap, to show that neither the refused purchase nor the way to the shop
        // changes the food.
        const int food = Profile().GetCourierFood();
        m_Game.Tap(button);
        // Listening starts only once the message is up, so what is heard comes from the answer
        // "yes" and not from the first tap.
        HeardSections();
        m_Game.Tap("PopupMessage.m_BtnYes");
        m_Game.Wait(0.5);
        // The order counts: the shop is opened first, and the section is asked for after it.
        EXPECT_THAT(m_Heard, testing::ElementsAre(std::string(Event::OPEN_SHOP), std::string(section)));
        EXPECT_EQ(Profile().GetCourierFood(), food);
        m_Game.Quit();
    }
}

}  // namespace
}  // namespace qv
