/*
 * Builds item cells directly from their templates, without opening a screen, and checks their
 * sprites, texts and marks after Setup. The cells hang under the main canvas, so the fixture
 * starts the game and lets it settle before it takes that canvas as parent. Each test keeps one
 * cell and sets it up several times with different data, because a reused cell must show nothing
 * left over from its previous content.
 */
#include <gmock/gmock.h>

#include "core/registries/SpriteManager.h"
#include "data/GameData.h"
#include "data/items/ItemPackage.h"
#include "drive/Battles.h"
#include "drive/Harness.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/equipment/widgets/UIItem.h"
#include "ui/equipment/widgets/UIItemPackage.h"
#include "ui/equipment/widgets/UIItemReward.h"
#include "ui/shell/GUIManager.h"

namespace qv {
namespace {

/// Weapon 1 is Larz's first design; helmets and armours of id 1 exist too.
constexpr int FIRST_DESIGN = 1;

class ItemCells : public testing::Test {
protected:
    ItemCells() {
        m_Game.Start();
        WaitUntilSettled(m_Game);
        m_Parent = GUIManager::Instance()->GetMainCanvas();
    }

    // The named template has to carry a component of type Cell.
    template <class Cell>
    Ref<Cell> Make(std::string_view name) {
        return Template::Require(name).Make<Cell>(m_Parent);
    }

    Harness m_Game;
    Ref<Node> m_Parent;
};

// The star nodes stay in the list whatever the rank; only their active state tells how many are
// lit.
int ShownStars(const UIItem& cell) {
    int shown = 0;
    for (const Ref<Node>& star : cell.m_Stars) shown += star->IsActiveSelf() ? 1 : 0;
    return shown;
}

TEST_F(ItemCells, ShowOneStarARankAndFlashFromRankThree) {
    const Ref<UIItem> cell = Make<UIItem>("cells/UIItem");
    // Ranks 2 and 3 lie on either side of the flash: two stars without it, three stars with it.
    // The sprite is looked up with the rank as well, so it is compared in each round.
    for (const int rank : {1, 2, 3, 5}) {
        SCOPED_TRACE(rank);
        cell->Setup(7, FIRST_DESIGN, EquipmentType::WEAPON, Rarity::EPIC, CharacterType::LARZ, 12, rank);
        EXPECT_EQ(ShownStars(*cell), rank);
        EXPECT_EQ(cell->m_FlashImage->IsActiveSelf(), rank >= 3);
        EXPECT_EQ(cell->m_TextLevel->Text(), "Lv 12");
        EXPECT_EQ(cell->m_ImageItem->Sprite(),
                  SpriteManager::Instance()->GetEquipmentItemSprite(FIRST_DESIGN, EquipmentType::WEAPON, rank));
    }
    EXPECT_TRUE(cell->m_ImageHeroIcon->Self().IsActiveSelf());
    cell->Setup(7, FIRST_DESIGN, EquipmentType::HELMET, Rarity::RARE, CharacterType::ALL, 1, 1);
    EXPECT_FALSE(cell->m_ImageHeroIcon->Self().IsActiveSelf()) << "an any-hero piece has no badge";

    // Setting up again clears the marks that a screen put on.
    cell->SetSelect(true);
    cell->ActiveItem(false);
    cell->SetLockCombine(true);
    // The same arguments as in the Setup above, so the marks can only have been cleared by Setup
    // itself and not by a change of content.
    cell->Setup(7, FIRST_DESIGN, EquipmentType::HELMET, Rarity::RARE, CharacterType::ALL, 1, 1);
    EXPECT_FALSE(cell->m_SelectedTick->IsActiveSelf());
    EXPECT_FALSE(cell->m_PanelDeactive->IsActiveSelf());
    EXPECT_FALSE(cell->m_PanelLock->IsActiveSelf());
}

TEST_F(ItemCells, ARewardShowsAnAmountOrAPiece) {
    const Ref<UIItemReward> cell = Make<UIItemReward>("cells/UIItemReward");
    cell->Setup(ItemPackage(ItemType::GOLD, 250));
    EXPECT_EQ(cell->m_Amount->Text(), "x250");
    EXPECT_EQ(cell->m_ImageItem->Sprite(), SpriteManager::Instance()->GetItemSprite(ItemType::GOLD));
    EXPECT_FALSE(cell->m_TextLevel->Self().IsActiveSelf());

    ItemPackage weapon(ItemType::WEAPON, 1);
    weapon.i2 = FIRST_DESIGN;
    // The same cell turns from an amount into a piece, so the amount label must go and the level
    // label must come back. The package states no rank, and the piece is shown as rank 1 with one
    // star.
    cell->Setup(weapon);
    EXPECT_FALSE(cell->m_Amount->Self().IsActiveSelf());
    EXPECT_TRUE(cell->m_TextLevel->Self().IsActiveSelf());
    EXPECT_EQ(ShownStars(*cell), 1);
    EXPECT_EQ(cell->m_ImageItem->Sprite(),
              SpriteManager::Instance()->GetEquipmentItemSprite(FIRST_DESIGN, EquipmentType::WEAPON, 1));

    // A piece still to be drawn has no design to look up.
    ItemPackage unknown(ItemType::HELMET, 1);
    // This value stands in the place of a design ID, so the cell has to recognise it and take the
    // picture for the type instead.
    unknown.i2 = ItemPackage::RANDOM_EQUIPMENT;
    cell->Setup(unknown);
    EXPECT_EQ(cell->m_ImageItem->Sprite(), UIItemPackage::RandomPieceSprite(ItemType::HELMET));
}

TEST_F(ItemCells, APackCellMarksARandomPieceAndShortensAmounts) {
    const Ref<UIItemPackage> cell = Make<UIItemPackage>("cells/UIItemPackage");
    ItemPackage helmet(ItemType::HELMET, 1);
    helmet.i2 = ItemPackage::RANDOM_EQUIPMENT;
    cell->Setup(helmet);
    EXPECT_EQ(cell->m_UIMiscItem->m_ImageItem->Sprite(), "img-random-helmet");
    EXPECT_EQ(cell->Self().GetComponent<Image>()->Sprite(), "frame-epic");

    cell->Setup(ItemPackage(ItemType::GOLD, 250000));
    // Compared with the number's own short form, not a fixed text, so the test follows that
    // format.
    EXPECT_EQ(cell->m_UIMiscItem->m_TextAmount->Text(), BigNumber(250000).ToString3());
    // The frame must change back as well: the random helmet had put the epic one on this same
    // cell.
    EXPECT_EQ(cell->Self().GetComponent<Image>()->Sprite(), "frame-item");
}

}  // namespace
}  // namespace qv
