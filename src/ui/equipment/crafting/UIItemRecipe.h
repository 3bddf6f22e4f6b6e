#pragma once

#include <string>

#include "data/items/Recipe.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"

namespace qv {

class Button;
class Image;
class Label;

/// A stack of recipes: its kind, its hero and how many there are. A tap hands the recipe to whoever set it up.
class UIItemRecipe final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    void Setup(const Recipe& recipe, Callback<const Recipe&> onClick = nullptr);
    void OnClick();

    const Recipe& GetRecipe() const { return m_Recipe; }

private:
    Recipe m_Recipe;
    Callback<const Recipe&> OnClickCallBack;
    std::string m_SpriteWeapon, m_SpriteArmor, m_SpriteHelmet, m_SpriteWing;
    std::string m_SpriteLarz, m_SpriteHank, m_SpriteFenrir, m_SpriteAda;
    std::string m_BGEnhance, m_BGAll;
    Ref<Image> m_BG, m_ImageRecipe, m_ImageChar;
    Ref<Label> m_TextAmount;
    Ref<Button> m_Button;
};

}  // namespace qv
