#include "combat/heroes/equipment/EquipmentItem.h"
#include "support/EngineTest.h"
#include "ui/shell/UICanvas.h"

namespace qv {
namespace {

// Building a template checks its components, fields, references, models, sprites and clips.
TEST(Content, EveryTemplateBuilds) {
    Engine engine;
    const std::vector<Template> templates = Template::InFolder("");
    ASSERT_FALSE(templates.empty());
    for (const Template& each : templates) {
        try {
            each.Prototype();
        } catch (const DataError& error) {
            ADD_FAILURE() << each.Name() << ": " << error.what();
        }
    }
}

/// Fields of screens that no template fills, each looked at by hand: nothing reads them, or they are for a kind of
/// screen that the game has none of, or what they would show is shown another way.
const std::map<std::string, std::string> MAY_STAY_EMPTY = {
    {"PanelMainMenu.m_ButtonLevelSelect",
     "a shortcut; the dashboard's world card and its Battle button open the levels"},
    {"PanelMainMenu.m_ButtonUpgrade", "nothing reads it"},
    {"PanelMainMenu.m_ButtonWorldSelect", "nothing reads it"},
    {"PopupDailyGift.m_txtTitle", "nothing reads it; the window's ribbon holds the title"},
    {"PopupOnlineReward.m_TxtTitle", "the window's ribbon holds the title"},
    {"PopupFuse.m_ButtonAutoSelect", "an automatic pick does nothing, so the popup offers none"},
    {"PopupFuse.m_UIFuseSlots", "slots belong to another layout; this popup picks from its list"},
    {"PopupItemDetails.m_ImageSelectSkillPoint", "nothing reads it"},
    {"PopupItemDetails.m_TextItemType", "nothing reads it"},
    {"PopupSkillTree.m_TextSkillName", "nothing reads it"},
    {"PopupStats.m_TextBonusAttackSpeed", "nothing reads it"},
    {"PopupStats.m_TextMoveSpeed", "nothing reads it"},
    {"PopupUpgradeGear.m_UIStar", "nothing reads it"},
    {"ScrollSnap.contents", "nothing reads it"},
    {"ScrollSnap.items", "the main menu hands it its pages when it builds them"},
    {"UIButtonBoxLegend.m_PanelOpen", "this kind of box never reads it"},
    {"UIButtonBoxLegend.m_PanelOpenByGem", "this kind of box never reads it"},
    {"UIButtonBoxNormal.m_TxtTimeRefill", "optional; the video box button beside it shows the wait"},
    {"UIButtonBoxVideo.m_PanelOpen", "this kind of box never reads it"},
    {"UIButtonBoxVideo.m_PanelOpenByGem", "this kind of box never reads it"},
    {"UIButtonBoxVideo.m_TextAmount", "this kind of box never reads it"},
    {"UIButtonX10.m_PanelOpen", "this kind of box never reads it"},
    {"UIButtonX10.m_PanelOpenByGem", "this kind of box never reads it"},
    {"UIButtonX10.m_TextAmount", "this kind of box never reads it"},
    {"UIGameText.m_JapanFixedText", "only a caption drawn as a picture in Japanese has one"},
    {"UIPanelItemList.m_UIItemDust", "an optional cell; no list of this game shows dust among its pieces"},
    {"UISkill.m_ButtonUpgrade", "the skill tree has one button for the chosen skill"},
};

// A screen that names a node or a template in a field tests it before it shows it, and quietly does without it when it
// is empty. So a field that no screen fills is a part that never shows: the spent-amount marker of the currency bar
// was one. The fields of the screen base are shared by every screen, and each screen may leave them empty.
TEST(Content, EveryFieldOfAScreenThatNamesANodeOrATemplateIsFilledBySomeScreen) {
    Engine engine;
    std::map<std::string, bool> isFilled;
    const auto walk = [&](const Node& root) {
        for (const Ref<Component>& component : root.GetComponentsInChildren<Component>(true)) {
            std::set<std::string> shared;
            if (const auto* screen = dynamic_cast<UICanvas*>(component.Get())) {
                Fields base(Fields::SlotVisitor{[&](std::string_view field, bool) { shared.emplace(field); }});
                const_cast<UICanvas*>(screen)->UICanvas::Describe(base);
            }
            Fields fields(Fields::SlotVisitor{[&](std::string_view field, bool isSet) {
                const std::string owner = shared.contains(std::string(field)) ? "UICanvas" : component->ClassName();
                isFilled[owner + "." + std::string(field)] |= isSet;
            }});
            component->Describe(fields);
        }
    };
    for (const Template& each : Template::InFolder("ui")) walk(each.Prototype());
    // The in-match panel is built from a base template in the battle scenes alone, so their screens are walked too.
    for (const Template& scene : Template::InFolder("scenes")) {
        for (const Ref<UICanvas>& screen : scene.Prototype().GetComponentsInChildren<UICanvas>(true))
            walk(screen->Self());
    }
    ASSERT_TRUE(isFilled.contains("HUDManager.m_ObjMinus"));
    ASSERT_TRUE(isFilled.contains("PanelIngame.m_BloodEffect"));
    for (const auto& [field, filled] : isFilled) {
        EXPECT_TRUE(filled || MAY_STAY_EMPTY.contains(field)) << field << " is filled by no screen";
        EXPECT_FALSE(filled && MAY_STAY_EMPTY.contains(field)) << field << " is filled now: take it off the list";
    }
}

// The equipment registry reads each model's ids without building it; built, the model must say the same.
TEST(Content, EveryEquipmentModelReadsTheSameIdsBuiltOrNot) {
    Engine engine;
    const std::vector<Template> models = Template::InFolder("templates/equipment");
    ASSERT_GT(models.size(), 50);
    for (const Template& model : models) {
        SCOPED_TRACE(model.Name());
        const Ref<EquipmentItem> built = model.Read<EquipmentItem>();
        const std::unique_ptr<EquipmentItem> read = model.ReadFields<EquipmentItem>();
        ASSERT_EQ(static_cast<bool>(built), static_cast<bool>(read));
        if (!read) continue;
        const EquipmentItem &readAlone = *read, &ofPrototype = *built;
        EXPECT_EQ(typeid(readAlone), typeid(ofPrototype));
        EXPECT_EQ(read->m_DeviceID, built->m_DeviceID);
        EXPECT_EQ(read->m_EquipmentType, built->m_EquipmentType);
        EXPECT_EQ(read->m_CharacterType, built->m_CharacterType);
    }
}

}  // namespace
}  // namespace qv
