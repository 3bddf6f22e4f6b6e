/*
 * Lists the weapons, helmets and armour of three heroes, and opens the details of the one that is
 * clicked. Setup gathers the configs, sorts them and binds cell i to entry i; it builds the list
 * anew each time, so it can run at every opening. OnClickOnItem then passes the id and the kind to
 * the details popup. The separate UIPanelHack acts directly on the player's profile and shares
 * nothing with the list.
 */
#include "ui/equipment/catalogue/PopupAllItem.h"

#include <algorithm>

#include "core/registries/SoundManager.h"
#include "core/text/NumberText.h"
#include "data/GameData.h"
#include "data/equipment/EquipmentConfigData.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"
#include "profile/PlayerProfile.h"
#include "ui/equipment/EquipmentUi.h"
#include "ui/equipment/details/PopupItemDetails.h"
#include "ui/equipment/widgets/UIItem.h"

namespace qv {

using namespace EquipmentUi;

REGISTER_COMPONENT(PopupAllItem);
REGISTER_COMPONENT(UIPanelHack);

void PopupAllItem::Describe(Fields& fields) {
    UICanvas::Describe(fields);
    fields("m_UIItemParent", m_UIItemParent);
    fields("m_UIItemPrefab", m_UIItemPrefab);
}

void PopupAllItem::OnCreate() {
    m_ID = UIID::POPUP_ALL_ITEM;
    Init(false);
}

void PopupAllItem::Setup() {
    const GameData& data = *GameData::Instance();
    // The list holds pointers to the configs, not copies, and is emptied first so that a second
    // opening does not show each item twice.
    m_AllItems.clear();
    const auto append = [this](const auto& configs) {
        m_AllItems.insert(m_AllItems.end(), configs.begin(), configs.end());
    };
    append(data.GetActiveLarz_WeaponDataConfig());
    append(data.GetActiveHank_WeaponDataConfig());
    append(data.GetActiveFenrir_WeaponDataConfig());
    append(data.GetLarz_HelmetDataConfig());
    append(data.GetHank_HelmetDataConfig());
    append(data.GetFenrir_HelmetDataConfig());
    append(data.GetLarz_ArmorDataConfig());
    append(data.GetHank_ArmorDataConfig());
    append(data.GetFenrir_ArmorDataConfig());
    // Rarest first, then by kind, then the later hero first. The id settles the rest, so that every opening agrees.
    std::ranges::sort(m_AllItems, {}, [](const EquipmentConfigData* item) {
        // The sort is ascending, so negated numbers put the highest first: rarity 4 becomes -4 and
        // precedes rarity 1 as -1. The tuple compares from left to right, so the id, lowest first,
        // matters only when the other three are equal.
        return std::tuple(-static_cast<int>(item->GetRarity()), static_cast<int>(item->GetEquipmentType()),
                          -static_cast<int>(item->GetCharacterType()), item->id);
    });

    m_UIItems.Init(static_cast<int>(m_AllItems.size()), m_UIItemPrefab, m_UIItemParent);
    for (int i = 0; i < m_UIItems.Count(); ++i) {
        const Ref<UIItem> cell = m_UIItems[i];
        // There may be more cells than items: with 12 cells and 9 items, cells 9 to 11 are hidden
        // and skipped, which also keeps the index below within the list.
        const bool isShown = i < std::ssize(m_AllItems);
        Show(cell, isShown);
        if (!isShown) continue;
        const EquipmentConfigData& item = *m_AllItems[i];
        // NOT_OWNED takes the place of the id that ShowPiece passes for a real piece, and every
        // cell gets the same fixed level and rank.
        cell->Setup(UIItem::NOT_OWNED, item.id, item.GetEquipmentType(), item.GetRarity(), item.GetCharacterType(),
                    SHOWN_LEVEL, SHOWN_RANK);
        // Cleared after Setup, which is given a level; before it, the text could be filled in
        // again.
        cell->m_TextLevel->SetText("");
        // The id and the kind are copied into the callback, so a click does not depend on
        // m_AllItems, which the next Setup clears.
        cell->SetOnClickCallback(
            {this, [this, id = item.id, type = item.GetEquipmentType()] { OnClickOnItem(id, type); }});
    }
}

void PopupAllItem::OnClickOnItem(int id, EquipmentType type) {
    SoundManager::Instance()->PlayButtonClick(ClickType::Click, Self().Position());
    const Ref<PopupItemDetails> details =
        GUIManager::Instance()->GetUICanvasByID<PopupItemDetails>(UIID::POPUP_ITEM_DETAILS);
    // The popup is filled before it is shown, as in OpenPopup. That template calls Setup, so it
    // does not fit the SetupShowItem needed here.
    details->SetupShowItem(id, type);
    GUIManager::Instance()->ShowUIPopup(details, false);
}

void UIPanelHack::Describe(Fields& fields) {
    fields("m_InputLevel", m_InputLevel);
    fields("m_SetLevel", m_SetLevel);
}

void UIPanelHack::Expose(Operations& operations) {
    operations("OnApplyLevel", [this] { OnApplyLevel(); });
    operations("Hack", [this] { Hack(); });
}

void UIPanelHack::OnApplyLevel() {
    // Text that does not parse as a number leaves the passed level as it was, with no message.
    if (const std::optional<int> level = ParseInt(m_InputLevel->Text())) SetLevel(*level);
}

void UIPanelHack::SetLevel(int level) {
    Profile().SetPassedLevel(level);
}

void UIPanelHack::Hack() {
    Profile().SetupHackInventory();
}

}  // namespace qv
