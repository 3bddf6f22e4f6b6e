#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace qv {

class Image;
class Label;
class RectTransform;
class WeaponData;

/// The workshop's fuse panel: how far the weapon in focus has come along its rank bars.
class FusingUI final : public Component {
public:
    static constexpr Vec2 FULL_BAR{1000, 70};

    void Describe(Fields& fields) override;
    void OnEnable() override { Refresh(); }

    void Refresh();

    int RankValue = 0;
    /// What a fuse would bring the weapon to; set on the template.
    int RankValueProjection = 0;
    int MaxRankValue = 0;
    int Rank = 0;
    int NextRank = 0;
    std::shared_ptr<WeaponData> m_Weapon;
    std::vector<Ref<RectTransform>> RankBars;
    std::vector<float> RankBarsValue;
    std::vector<Ref<Node>> Stars;
    Ref<Label> WeaponName;
    Ref<Image> Weapon_Img;
};

}  // namespace qv
