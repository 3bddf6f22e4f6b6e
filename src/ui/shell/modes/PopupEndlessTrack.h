#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/kinds/CharacterType.h"
#include "data/items/ItemPackage.h"
#include "data/modes/GameMode.h"
#include "engine/scene/Tween.h"
#include "ui/shell/UICanvas.h"

namespace qv {

class Image;
class Label;
class RectTransform;
class UICharacterProfile;
class UISelectHero;

/// What the endless and the boss-mode screens share: the hero panel, Play, and the endless season's track of ten
/// milestone pages on either difficulty, with its claim, leaderboard and quests. A page claimed on one screen is
/// claimed on the other, as both read the profile.
class PopupEndlessTrack : public UICanvas {
public:
    static constexpr int FIRST_PAGE = 1;
    static constexpr int LAST_PAGE = 10;

    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnDisable() override;

    void OnSelectNormal();
    void OnSelectHeroic();
    void OnSelectMode(int difficulty);
    /// The first page whose milestone is not yet passed, or just reached.
    int CalculateNextRewardPosition(EndlessDifficulty difficulty) const;
    void UpdateArrowButton();
    void OnNext();
    void OnPrevious();
    void ChangeReward(EndlessDifficulty difficulty, int page);
    void UpdateClaimButton();
    void OnClaim();
    void CreateSpriteByItem(const ItemPackage& item);
    void RemoveChildren(Ref<Node> holder);
    void OnSelect(CharacterType hero);
    void SetUpChars();
    /// Folds the hero panel out or in.
    void ShowSelection();
    void OnOpenEndlessRank();
    void OnOpenEndlessQuest();
    virtual void OnPlay() = 0;
    void OnClose() override;
    void OnHome();

    int RewardPage() const { return rewardPage; }

protected:
    /// Each activation, and again at a new season while shown.
    virtual void Activate();
    virtual std::string SeasonTime() const = 0;
    /// The boss screen keeps its previous arrow where the endless screen hides it on the first page.
    virtual bool IsPreviousAlwaysShownOnHeroic() const { return false; }
    void ShowArrows(bool isNextShown, bool isPreviousShown);
    Routine Show(std::vector<ItemPackage> items);

    Ref<Button> m_ButtonPlay;
    Template ItemReward;
    bool isOnEnable = true;
    int rewardPage = FIRST_PAGE;

private:
    void FoldHeroPanel(bool isShown, bool isAnimated);

    Ref<UICharacterProfile> m_CharProfile;
    Ref<RectTransform> m_PanelSelectHero;
    Ref<Node> m_PanelHero;
    Ref<Button> m_ButtonShowHide;
    Ref<Node> m_GOArrow;
    Ref<Node> m_Pointer;
    Ref<Button> m_ButtonLarz, m_ButtonHank, m_ButtonFen, m_ButtonAda;
    bool IsShowingSelection = false;
    std::vector<Ref<UISelectHero>> m_ListChars;
    std::array<Ref<Button>, 2> m_BtnMode;
    Ref<Label> m_SeasonTime;
    Ref<Label> m_HighScore;
    Ref<Image> m_ImageTitle;
    std::array<std::string, 2> m_SpriteTitle;
    Ref<Node> m_ContentReward;
    Ref<Button> m_BtnNext, m_BtnPrevious;
    Ref<Button> m_BtnClaim;
    Ref<Node> m_LockObj;
    Ref<Button> m_BtnRank;
    Ref<Button> m_BtnQuest;
    Ref<Label> m_TextRequire;
    float duration = 0.25f;
    Tween m_Fold;
    RoutineHandle m_Showing;
};

}  // namespace qv
