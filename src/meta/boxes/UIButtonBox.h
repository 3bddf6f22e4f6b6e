#pragma once

#include "data/items/BoxType.h"
#include "engine/scene/Component.h"

namespace qv {

class Button;
class Label;
class PopupBox;

/// An open button of the loot-box screen. Outside the inner panels it only opens its panel; inside, it pays for a
/// box and opens it. Its look follows the player's boxes every frame.
class UIButtonBox : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void OnUpdate() override { UpdateLook(); }

    virtual void OpenBox() = 0;
    virtual void UpdateLook() {}

    bool IsOutSide = false;
    bool IsShowAmount = false;

protected:
    /// Shows the owned count and the look for an owned box, or the look for paying with gems.
    void ShowOwned(int owned, const std::string& amountText);
    /// Pays `gems` if the player has them, and otherwise shows why not. True when it was paid.
    bool PayGems(int gems);

    Ref<Button> m_Button;
    Ref<Label> m_TextAmount;
    Ref<Node> m_PanelOpen, m_PanelOpenByGem;
    Ref<PopupBox> m_PopupBox;
};

class UIButtonBoxNormal final : public UIButtonBox {
public:
    void Describe(Fields& fields) override;
    void OpenBox() override;
    void UpdateLook() override;

private:
    Ref<Label> m_TxtTimeRefill;
};

class UIButtonBoxEpic final : public UIButtonBox {
public:
    void OpenBox() override;
    void UpdateLook() override;
};

class UIButtonBoxLegend final : public UIButtonBox {
public:
    void Describe(Fields& fields) override;
    void OpenBox() override;
    void UpdateLook() override;

private:
    Ref<Label> m_TextKeyAmount;
};

/// A free normal box for a watched video.
class UIButtonBoxVideo final : public UIButtonBox {
public:
    void Describe(Fields& fields) override;
    void OpenBox() override;
    void UpdateLook() override;
    void OnWatchVideoSuccess();

private:
    Ref<Label> m_TxtTimeRefill;
};

/// Ten boxes at once, from the player's own or for gems after a confirmation.
class UIButtonX10 final : public UIButtonBox {
public:
    void Describe(Fields& fields) override;
    void OpenBox() override;
    /// 0 for a kind that cannot be bought ten at a time.
    static int PriceOf(BoxType type);

    BoxType type = BoxType::NORMAL;
    bool isGem = false;

private:
    void OnConfirmGem();
};

}  // namespace qv
