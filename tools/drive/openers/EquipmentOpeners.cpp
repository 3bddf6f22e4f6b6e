#include "data/equipment/EquipmentItemData.h"
#include "drive/Openers.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"
#include "ui/equipment/catalogue/PopupAllItem.h"
#include "ui/equipment/details/PopupItemDetails.h"
#include "ui/equipment/fusing/PopupFuse.h"
#include "ui/equipment/gears/PopupConvertGear.h"
#include "ui/equipment/gears/PopupUpgradeGear.h"
#include "ui/equipment/heroes/PopupCharacter.h"
#include "ui/equipment/skills/PopupSkillTree.h"
#include "ui/equipment/stats/PopupStats.h"

namespace qv {
namespace {

PlayerProfile& Profile() {
    return *ProfileManager::MyProfile();
}

/// The first spare piece, as the inventory's grid shows it first; else the first piece of all.
std::shared_ptr<EquipmentItemData> FirstPiece() {
    for (const auto& piece : Profile().eqi) {
        if (!piece->IsUsing()) return piece;
    }
    return Profile().eqi.empty() ? nullptr : Profile().eqi.front();
}

/// A gear on a piece, which the gear popups need; the veteran's worn weapon has five.
std::shared_ptr<EquipmentItemData> FirstPieceWithGear() {
    for (const auto& piece : Profile().eqi) {
        if (!piece->gs.empty()) return piece;
    }
    return nullptr;
}

void OpenDetails() {
    const auto piece = FirstPiece();
    if (!piece) return;
    const Ref<PopupItemDetails> details = ScreenOf<PopupItemDetails>(UIID::POPUP_ITEM_DETAILS);
    details->Setup(piece->id, Profile().GetSelectedCharacterType(), true);
    details->firstCheck = 0;
}

void OpenFuse() {
    const auto piece = FirstPiece();
    if (piece) ScreenOf<PopupFuse>(UIID::POPUP_FUSE)->Setup(piece->id, piece->did, piece->dvt);
}

void OpenUpgradeGear() {
    const auto piece = FirstPieceWithGear();
    if (piece) ScreenOf<PopupUpgradeGear>(UIID::POPUP_UPGRADE_GEAR)->Setup(piece, piece->gs.front(), piece->dvt);
}

void OpenConvertGear() {
    const auto piece = FirstPieceWithGear();
    if (piece) ScreenOf<PopupConvertGear>(UIID::POPUP_CONVERT_GEAR)->Setup(piece->gs.front(), 1, piece);
}

}  // namespace

std::vector<Opener> EquipmentOpeners() {
    return {
        {UIID::POPUP_SKILLTREE, Opener::Place::MENU, [] { ScreenOf<PopupSkillTree>(UIID::POPUP_SKILLTREE)->Setup(); }},
        {UIID::POPUP_COURIER, Opener::Place::MENU},
        {UIID::POPUP_ALL_ITEM, Opener::Place::MENU, [] { ScreenOf<PopupAllItem>(UIID::POPUP_ALL_ITEM)->Setup(); }},
        {UIID::POPUP_ITEM_DETAILS, Opener::Place::MENU, OpenDetails},
        {UIID::POPUP_FUSE, Opener::Place::MENU, OpenFuse},
        {UIID::POPUP_UPGRADE_GEAR, Opener::Place::MENU, OpenUpgradeGear},
        {UIID::POPUP_CONVERT_GEAR, Opener::Place::MENU, OpenConvertGear},
        {UIID::POPUP_STATS, Opener::Place::MENU,
         [] { ScreenOf<PopupStats>(UIID::POPUP_STATS)->Setup(Profile().GetSelectedCharacterType()); }},
        {UIID::POPUP_CHARACTER, Opener::Place::MENU,
         [] {
             ScreenOf<PopupCharacter>(UIID::POPUP_CHARACTER)
                 ->Setup(ProfileManager::MyProfile()->GetSelectedCharacterType());
         }},
    };
}

}  // namespace qv
