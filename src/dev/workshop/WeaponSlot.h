#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace qv {

class Image;
class Label;
class WeaponData;

/// One card of the workshop's carousel: a kind of weapon, with the copy of it in use.
class WeaponSlot final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Fills the card from one copy, at that copy's level.
    void Show(const WeaponData& weapon, const std::vector<std::string>& weaponImages);

    float Damage = 0;
    float RateOfFire = 0;
    std::string m_SlotName;
    std::string Description;
    int Did = 0;
    int InvID = 0;
    int AmountOfWeapon = 0;
    int Rank = 0;
    int Rv = 0;
    int MaxRv = 0;
    int Fw = 0;
    Ref<Image> image;
    Ref<Label> WeaponAmountText;
    Ref<Label> Att;
    Ref<Label> Rof;
    Ref<Label> Shld;
    Ref<Label> Lv;
    Ref<Label> UpgradeAmm;
};

/// The workshop's pictures: one per weapon configuration id (from 1), and the rarity frames.
class UI_Images final : public Component {
public:
    void Describe(Fields& fields) override;

    std::vector<std::string> WeaponImages;
    std::vector<std::string> FrameImages;
};

}  // namespace qv
