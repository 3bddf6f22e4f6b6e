/*
 * Fills a carousel card from one owned weapon: Show first copies the figures into the card's
 * fields, then writes them to whichever labels and picture the card has. UI_Images holds the
 * picture lists as template data.
 */
#include "dev/workshop/WeaponSlot.h"

#include "core/text/NumberText.h"
#include "data/equipment/EquipmentConfigData.h"
#include "data/equipment/OwnedEquipment.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace qv {
namespace {

// The shield label shows this same text for every weapon.
constexpr std::string_view FULL_SHIELD = "100";

}  // namespace

REGISTER_COMPONENT(WeaponSlot);
REGISTER_COMPONENT(UI_Images);

void WeaponSlot::Describe(Fields& fields) {
    fields("Damage", Damage);
    fields("RateOfFire", RateOfFire);
    fields("m_SlotName", m_SlotName);
    fields("Description", Description);
    fields("Did", Did);
    fields("InvID", InvID);
    fields("AmountOfWeapon", AmountOfWeapon);
    fields("Rank", Rank);
    fields("Rv", Rv);
    fields("MaxRv", MaxRv);
    fields("Fw", Fw);
    fields("image", image);
    fields("WeaponAmountText", WeaponAmountText);
    fields("Att", Att);
    fields("Rof", Rof);
    fields("Shld", Shld);
    fields("Lv", Lv);
    fields("UpgradeAmm", UpgradeAmm);
}

void WeaponSlot::Show(const WeaponData& weapon, const std::vector<std::string>& weaponImages) {
    // Without a configuration, the card keeps the damage, rate of fire, name and description it
    // had before.
    if (const WeaponConfigData* config = weapon.GetConfigData()) {
        Damage = config->GetBaseAttackDamage(weapon.lv);
        RateOfFire = config->GetRateOfFire(weapon.lv);
        m_SlotName = config->GetName();
        Description = config->GetDescription();
    }
    Did = weapon.did;
    InvID = weapon.id;
    Rank = weapon.rk;
    Rv = weapon.rv;
    MaxRv = weapon.GetMaxRankValue();
    Fw = weapon.GetFuseWorth();
    if (Att) Att->SetText(ToText(Damage));
    if (Rof) Rof->SetText(ToText(RateOfFire));
    if (Shld) Shld->SetText(std::string(FULL_SHIELD));
    if (Lv) Lv->SetText(ToText(weapon.lv));
    if (UpgradeAmm) {
        // Rank value over the amount for the next rank, cut to a whole number: 40 and 100.5 read
        // "40/100".
        UpgradeAmm->SetText(ToText(weapon.rv) + "/" + ToText(static_cast<int>(weapon.GetNextRankAmount(weapon.rk))));
    }
    // The weapon doesn't carry this count, so AmountOfWeapon has to be set before Show is called.
    if (WeaponAmountText) WeaponAmountText->SetText(ToText(AmountOfWeapon));
    // Ids start at 1 and the list at 0, so id 3 takes entry 2. An id without a picture leaves the
    // old one in place.
    const int picture = weapon.did - 1;
    if (image && picture >= 0 && picture < static_cast<int>(weaponImages.size()))
        image->SetSprite(weaponImages[picture]);
}

void UI_Images::Describe(Fields& fields) {
    fields("WeaponImages", WeaponImages);
    fields("FrameImages", FrameImages);
}

}  // namespace qv
