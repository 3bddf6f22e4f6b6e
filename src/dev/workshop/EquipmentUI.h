#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace qv {

class CraftingUI;
class FusingUI;
class Label;
class PlayerProfile;
class RectTransform;
class UI_Images;
class WeaponData;
class UIItemInventory;
class WeaponSlot;

/// An early weapon workshop for one hero: a carousel of the kinds of weapon owned, a strip of the copies of the kind
/// in focus, and ways into fusing and crafting.
class EquipmentUI final : public Component {
public:
    /// The hero whose weapons the workshop shows.
    static constexpr int HERO = 2;
    /// The carousel shows at least this many cards, locked ones making up the rest.
    static constexpr int CARDS = 5;

    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnUpdate() override;

    void LoadWeapons();
    void ShowWeaponInv();
    void RefreshUI();
    void SnapLeft();
    void SnapRight();
    void UpgradeWeapon();
    void ShowFusePanel();
    void AddRV();
    void FuseWeapons();
    /// Makes the strip cell's copy the one that the card shows.
    void ChangeWeaponInSlot(const UIItemInventory& cell);
    /// The strip's cells, in order.
    std::vector<Ref<UIItemInventory>> StripCells() const;

    std::vector<Ref<WeaponSlot>> WeaponSlots;
    std::vector<Ref<Node>> GOWeaponSlots;
    std::vector<int> WeaponIDs;
    std::vector<int> WeaponsUnlocked;
    int Slot = 0;
    Ref<RectTransform> Target;
    float timer = 0;
    bool firstload = true;
    Ref<RectTransform> m_ScrollView;
    Ref<RectTransform> m_ContentPanel;
    Ref<Label> m_NameText;
    std::vector<Ref<Node>> m_Stars;
    Ref<FusingUI> FUI;
    Ref<CraftingUI> CUI;
    Ref<Node> FusingPanel;
    Ref<Node> m_InventoryStrip;
    Ref<UI_Images> m_Images;
    Template m_SlotPrefab;
    Template LockedSlot;
    Template m_InventoryPrefab;

private:
    std::vector<std::shared_ptr<WeaponData>> HeroWeapons() const;
    std::shared_ptr<WeaponData> FocusedWeapon() const;
    void Retarget();
    const std::vector<std::string>& WeaponImages() const;

    std::shared_ptr<PlayerProfile> m_Profile;
    float m_ContentX = 0;
};

/// A later start of the workshop, which got no further than reading the profile.
class EquipmentUINew final : public Component {
public:
    void OnFirstFrame() override;

private:
    std::shared_ptr<PlayerProfile> m_Profile;
};

}  // namespace qv
