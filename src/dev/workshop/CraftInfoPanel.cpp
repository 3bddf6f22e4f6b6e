/*
 * Turns a craft value into four percentages by filling them one after another, and picks a
 * recipe's sprite by its type. RefreshCIP starts from zero on each call, so its result depends on
 * the total alone.
 */
#include "dev/workshop/CraftInfoPanel.h"

#include <cmath>

#include "core/text/NumberText.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace qv {
namespace {

constexpr float FULL = 100;
constexpr float STEP_OF_TOTAL = 10;
// The first three steps are exact in binary, so each of those rarities lands on 100 without
// overshooting.
constexpr float COMMON_STEP = 1;
constexpr float RARE_STEP = 0.5f;
constexpr float EPIC_STEP = 0.25f;
constexpr float LEGEND_STEP = 0.0175f;

}  // namespace

REGISTER_COMPONENT(CraftInfoPanel);
REGISTER_COMPONENT(CraftRecipe);
REGISTER_COMPONENT(CraftComplete);

void CraftInfoPanel::Describe(Fields& fields) {
    fields("C", C);
    fields("R", R);
    fields("E", E);
    fields("L", L);
}

void CraftInfoPanel::RefreshCIP(int total) {
    c = r = e = l = 0;
    // Rounded up, so a started ten counts in full: 25 gives 3 steps. A total of 2500 gives 250
    // steps: 100 fill COMMON, and the other 150 bring RARE to 75.
    const int steps = total > 0 ? static_cast<int>(std::ceil(static_cast<float>(total) / STEP_OF_TOTAL)) : 0;
    for (int i = 0; i < steps; ++i) {
        // One rarity grows in each step: the first hundred fill COMMON, the next two hundred RARE.
        if (c < FULL) {
            c += COMMON_STEP;
        } else if (r < FULL) {
            r += RARE_STEP;
        } else if (e < FULL) {
            e += EPIC_STEP;
        } else if (l < FULL) {
            l += LEGEND_STEP;
        }
    }
    for (const auto& [label, value] : {std::pair{C, c}, {R, r}, {E, e}, {L, l}}) {
        if (label) label->SetText(ToText(value));
    }
}

void CraftRecipe::Describe(Fields& fields) {
    fields("m_RecipeType", m_RecipeType);
    fields("m_CharacterType", m_CharacterType);
    fields("RecipeWeapon", RecipeWeapon);
    fields("RecipeArmor", RecipeArmor);
    fields("RecipeHelmet", RecipeHelmet);
    fields("RecipeAccesory", RecipeAccesory);
    fields("m_Image", m_Image);
}

void CraftRecipe::ChangeImage(RecipeType type) {
    // Indexed by the type's numeric value, so the order here must match RecipeType. A value beyond
    // the array leaves the picture as it is.
    const std::string* sprites[] = {&RecipeWeapon, &RecipeArmor, &RecipeHelmet, &RecipeAccesory};
    const auto index = static_cast<size_t>(type);
    if (m_Image && index < std::size(sprites)) m_Image->SetSprite(*sprites[index]);
}

}  // namespace qv
