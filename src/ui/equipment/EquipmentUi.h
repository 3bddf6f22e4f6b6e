#pragma once

#include <string>
#include <string_view>

#include "core/kinds/Rarity.h"
#include "engine/scene/Node.h"
#include "profile/ProfileManager.h"
#include "ui/shell/GUIManager.h"
#include "ui/shell/UIID.h"

namespace qv {

class EquipmentItemData;
class Label;
class PlayerProfile;
class UIItem;

/// The small steps that all equipment screens share.
namespace EquipmentUi {

inline PlayerProfile& Profile() {
    return *ProfileManager::MyProfile();
}

std::string GameText(int id);
/// "Level 7".
std::string LevelText(int level);

void Show(Ref<Node> node, bool isShown);
void Show(Ref<Component> widget, bool isShown);
void ShowPiece(Ref<UIItem> cell, const EquipmentItemData& piece);
/// In capitals, in the player's language.
std::string RarityName(Rarity rarity);
/// The rarity's name in its colour.
void ShowRarity(Ref<Label> label, Rarity rarity);
/// In red when the player cannot pay it.
void ShowPrice(Ref<Label> label, const std::string& price, bool isAffordable);
void PlayClick();

/// `sectionEvent` is the event that turns the shop to one of its sections.
void OpenShop(std::string_view sectionEvent);
/// Says what the player lacks. Yes closes every popup and opens that section of the shop.
void OfferShop(int messageID, std::string_view sectionEvent);

/// Fills the popup by its `Setup` and opens it over whatever is open.
template <class Popup, class... Arguments>
void OpenPopup(UIID id, const Arguments&... arguments) {
    const Ref<Popup> popup = GUIManager::Instance()->GetUICanvasByID<Popup>(id);
    popup->Setup(arguments...);
    GUIManager::Instance()->ShowUIPopup(popup, false);
}

}  // namespace EquipmentUi

}  // namespace qv
