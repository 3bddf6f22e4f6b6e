/*
 * Shows one stack of recipes as a background, a kind icon, a hero icon and an amount, and passes a
 * tap on to the callback given to `Setup`.
 */
#include "ui/equipment/crafting/UIItemRecipe.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/shell/GUIManager.h"

namespace qv {

REGISTER_COMPONENT(UIItemRecipe);

void UIItemRecipe::Describe(Fields& fields) {
    fields("m_SpriteWeapon", m_SpriteWeapon);
    fields("m_SpriteArmor", m_SpriteArmor);
    fields("m_SpriteHelmet", m_SpriteHelmet);
    fields("m_SpriteWing", m_SpriteWing);
    fields("m_SpriteLarz", m_SpriteLarz);
    fields("m_SpriteHank", m_SpriteHank);
    fields("m_SpriteFenrir", m_SpriteFenrir);
    fields("m_SpriteAda", m_SpriteAda);
    fields("m_BGEnhance", m_BGEnhance);
    fields("m_BGAll", m_BGAll);
    fields("m_BG", m_BG);
    fields("m_ImageRecipe", m_ImageRecipe);
    fields("m_ImageChar", m_ImageChar);
    fields("m_TextAmount", m_TextAmount);
    fields("m_Button", m_Button);
}

void UIItemRecipe::OnCreate() {
    // The button is optional: a cell without one still shows its recipe but gets no click handler
    // here.
    if (m_Button) GUIManager::AddClickEvent(m_Button, this, &UIItemRecipe::OnClick);
}

void UIItemRecipe::Setup(const Recipe& recipe, Callback<const Recipe&> onClick) {
    m_Recipe = recipe;
    OnClickCallBack = std::move(onClick);
    // The background and the hero icon are first put back to their usual state, because an earlier
    // `Setup` for `ALL` may have changed the one and hidden the other.
    m_BG->SetSprite(m_BGEnhance);
    m_ImageChar->Self().SetActive(true);
    switch (recipe.tp) {
        case RecipeType::Weapon: m_ImageRecipe->SetSprite(m_SpriteWeapon); break;
        case RecipeType::Armor: m_ImageRecipe->SetSprite(m_SpriteArmor); break;
        case RecipeType::Helmet: m_ImageRecipe->SetSprite(m_SpriteHelmet); break;
        case RecipeType::Wing: m_ImageRecipe->SetSprite(m_SpriteWing); break;
    }
    switch (recipe.ct) {
        case CharacterType::LARZ: m_ImageChar->SetSprite(m_SpriteLarz); break;
        case CharacterType::HANK: m_ImageChar->SetSprite(m_SpriteHank); break;
        case CharacterType::FENRIR: m_ImageChar->SetSprite(m_SpriteFenrir); break;
        case CharacterType::ADA: m_ImageChar->SetSprite(m_SpriteAda); break;
        // A recipe for all heroes has no single face to show, so the icon is hidden and the
        // background tells it apart.
        case CharacterType::ALL:
            m_ImageChar->Self().SetActive(false);
            m_BG->SetSprite(m_BGAll);
            break;
        default: break;
    }
    // An amount of 3 reads "x3".
    m_TextAmount->SetText("x" + std::to_string(recipe.am));
}

void UIItemRecipe::OnClick() {
    // The callback gets a reference to this cell's own recipe, so its contents change if the cell
    // is set up again while the callback runs.
    OnClickCallBack(m_Recipe);
}

}  // namespace qv
