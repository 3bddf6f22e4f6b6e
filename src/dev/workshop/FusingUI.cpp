/*
 * Draws a weapon's progress across a row of bars and lights its rank stars. Refresh, which also
 * runs when the panel is enabled, works from RankValue, Rank and m_Weapon as they stand, so they
 * have to be set before it runs.
 */
#include "dev/workshop/FusingUI.h"

#include "data/equipment/OwnedEquipment.h"
#include "dev/workshop/InventoryUI.h"
#include "engine/platform/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace qv {

REGISTER_COMPONENT(FusingUI);

void FusingUI::Describe(Fields& fields) {
    fields("RankValue", RankValue);
    fields("RankValueProjection", RankValueProjection);
    fields("MaxRankValue", MaxRankValue);
    fields("Rank", Rank);
    fields("NextRank", NextRank);
    fields("RankBars", RankBars);
    fields("Stars", Stars);
    fields("WeaponName", WeaponName);
    fields("Weapon_Img", Weapon_Img);
}

void FusingUI::Refresh() {
    RankBarsValue.assign(RankBars.size(), 0);
    for (size_t i = 0; i < RankBars.size(); ++i) {
        const float amount = m_Weapon ? m_Weapon->GetNextRankAmount(static_cast<int>(i)) : 0;
        // A running total, so each entry is the rank value at which its bar is full: amounts of
        // 100 and 200 give 100 and 300. A RankValue of 150 then fills the first bar and makes the
        // second 150 / 300 * 1000 = 500 wide.
        RankBarsValue[i] = (i == 0 ? 0 : RankBarsValue[i - 1]) + amount;
    }
    InventoryUI::LoadStars(Stars, Rank);
    for (size_t i = 0; i < RankBars.size(); ++i) {
        if (RankBarsValue[i] < static_cast<float>(RankValue)) {
            RankBars[i]->SetSizeDelta(FULL_BAR);
            continue;
        }
        const Vec2 size{static_cast<float>(RankValue) / RankBarsValue[i] * FULL_BAR.x, FULL_BAR.y};
        RankBars[i]->SetSizeDelta(size);
        Log::Info("Rank Bar{} Length is ({:.1f}, {:.1f})", RankBars[i]->Self().Name(), size.x, size.y);
        break;
    }
}

}  // namespace qv
