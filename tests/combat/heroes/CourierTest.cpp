/*
 * Checks what a courier pays for the loot it picks up, which pieces it fetches and how it keeps up
 * with the hero. Couriers::Begin starts a match, brings the profile's courier to the wanted level
 * and hands it to the player. Tests then put loot down with Lay and either call PickUpItem
 * themselves or wait for the courier to go. Pay is read in two places, the profile's balance and
 * the match's in-stage rewards; balances are compared with a reading taken beforehand, so what the
 * profile already held doesn't matter.
 */
#include <gtest/gtest.h>

#include "combat/heroes/Character.h"
#include "combat/heroes/couriers/CourierFly.h"
#include "core/pools/SimplePool.h"
#include "data/GameData.h"
#include "data/companions/CourierDataConfig.h"
#include "match/IngameManager.h"
#include "match/items/GoldItem.h"
#include "match/player/Player.h"
#include "profile/ProfileManager.h"
#include "support/ArenaMatch.h"

namespace qv {
namespace {

constexpr int GYRO = 1;
constexpr int FLYING_LEVEL = 10;

/// A piece that the test places itself, of gold, food, gadium or, holding a package, of the misc kind.
Ref<GoldItem> Lay(IngameItemType kind, int amount, Vec3 position) {
    const auto piece = SimplePool::Spawn(Template::Require("GoldItem"), position)->GetComponent<GoldItem>();
    // The kind is set first, so that Setup and BattleCry both work on a piece that already has it.
    piece->m_ItemType = kind;
    piece->Setup(amount);
    piece->BattleCry();
    return piece;
}

// Adds up all packages of the type, so several entries count together and none gives 0.
int Earned(ItemType type) {
    int total = 0;
    for (const ItemPackage& package : IngameManager::Instance()->GetInstageRewards())
        total += package.GetItemType() == type ? package.GetAmount() : 0;
    return total;
}

class Couriers : public testing::Test {
protected:
    /// A match with the courier at this level, which flies at its last.
    Ref<Courier> Begin(int level = 1) {
        m_Game.Begin();
        const auto data = ProfileManager::MyProfile()->GetCourierByID(GYRO);
        // The level has to be in the data before InitCourier gets it, since the kind of courier
        // depends on it: level 1 walks and FLYING_LEVEL gives a CourierFly.
        data->Update(level);
        const auto player = ArenaMatch::Match()->GetPlayer();
        player->InitCourier(data);
        return player->GetCourier();
    }

    ArenaMatch m_Game;
};

TEST_F(Couriers, PayWhatTheyPickUpWithTheirOwnBonuses) {
    struct Case {
        IngameItemType kind;
        ItemType as;
        int amount;
        int vip;
        bool isPremium;
        int paid;
    };
    const int vipBonus = GameData::GetBonusGoldByVip(1);
    // With a bonus of zero the row for VIP gold would pass even if the bonus were never paid.
    ASSERT_GT(vipBonus, 0);
    // Each kind has its own rule: gold gains the VIP bonus but nothing from premium, gadium
    // doubles with premium (5 pays 10) but ignores VIP, and food gains from neither.
    for (const auto [kind, as, amount, vip, isPremium, paid] : {
             Case{IngameItemType::GOLD, ItemType::GOLD, 100, 0, true, 100},
             {IngameItemType::GOLD, ItemType::GOLD, 100, 1, false, 100 + vipBonus},
             {IngameItemType::GADIUM, ItemType::GADIUM, 5, 1, false, 5},
             {IngameItemType::GADIUM, ItemType::GADIUM, 5, 0, true, 10},
             {IngameItemType::FOOD, ItemType::FOOD, 7, 1, true, 7},
         }) {
        SCOPED_TRACE(fmt::format("{} {} vip {} premium {}", static_cast<int>(kind), amount, vip, isPremium));
        const Ref<Courier> courier = Begin();
        const auto profile = ProfileManager::MyProfile();
        // Rank and premium are both written for each row, so no row depends on what the one before
        // it left in the profile.
        profile->m_VipRank = vip;
        profile->SetPremium(PremiumMember::WEEK, isPremium);
        const auto held = [&] {
            return as == ItemType::GOLD     ? profile->GetGold().ToInt()
                   : as == ItemType::GADIUM ? profile->GetTotalGadium()
                                            : profile->GetCourierFood();
        };
        const int before = held();
        // The piece lies 6 units off and is handed over by a direct call, so the courier's walking
        // plays no part in the result.
        courier->PickUpItem(Lay(kind, amount, courier->Position() + Vec3(6, 0, 0)));
        EXPECT_EQ(held() - before, paid);
        EXPECT_EQ(Earned(as), paid);
    }
}

TEST_F(Couriers, PayGemsOfAPackageAndOnlyRecordOtherKinds) {
    const Ref<Courier> courier = Begin();
    const auto profile = ProfileManager::MyProfile();
    const int gems = profile->GetGem();
    const BigNumber gold = profile->GetGold();
    for (const auto [type, amount] : {std::pair{ItemType::GEM, 7}, {ItemType::ENERGY, 3}}) {
        // A package's content goes into m_Item, so the piece's own amount is 0.
        const auto piece = Lay(IngameItemType::MISC, 0, courier->Position() + Vec3(6, 0, 0));
        piece->m_Item.init(type, amount);
        courier->PickUpItem(piece);
    }
    EXPECT_EQ(profile->GetGem() - gems, 7);
    EXPECT_EQ(profile->GetGold(), gold);
    EXPECT_EQ(Earned(ItemType::GEM), 7);
    EXPECT_EQ(Earned(ItemType::ENERGY), 3);
}

TEST_F(Couriers, FetchADropAndBringNothingOfTheHeros) {
    const Ref<Courier> courier = Begin();
    const auto profile = ProfileManager::MyProfile();
    const BigNumber gold = profile->GetGold();
    // The booster lies 2 units from the courier and the coin 5. Passing the nearer piece by shows
    // that the choice goes by kind and not only by distance.
    const auto booster = SimplePool::Spawn(Template::Require("HealthBooster"), courier->Position() + Vec3(0, 0, 2));
    booster->GetComponent<IngameItem>()->BattleCry();
    const Ref<GoldItem> coin = Lay(IngameItemType::GOLD, 40, courier->Position() + Vec3(4, 0, 3));
    m_Game.WaitUntil([&] { return coin->IsDeactive(); }, "the courier to fetch the coin", 12);
    EXPECT_EQ(profile->GetGold() - gold, 40);
    EXPECT_FALSE(booster->GetComponent<IngameItem>()->IsDeactive());
}

TEST_F(Couriers, RestNearTheHeroAndSetOffASecondAfterItLeaves) {
    const Ref<Courier> courier = Begin();
    m_Game.Wait(2);
    EXPECT_FALSE(courier->m_IsMoving);

    const Vec3 rest = courier->Position();
    ArenaMatch::Hero()->Self().SetPosition(rest + Vec3(6, 0, 0));
    m_Game.Wait(0.8);
    EXPECT_TRUE(courier->m_IsMoving);
    // The moving flag is already up after 0.8 seconds while the courier still stands in place: it
    // rises before the departure, not with it.
    EXPECT_LT(Distance(courier->Position(), rest), 0.05);
    m_Game.Wait(2.5);
    EXPECT_LT(Distance(courier->Position(), ArenaMatch::Hero()->Position()), 3.5);
}

TEST_F(Couriers, OnlyTheFlyingOneFetchesADropBeyondItsVision) {
    for (const int level : {1, FLYING_LEVEL}) {
        SCOPED_TRACE("level " + std::to_string(level));
        const Ref<Courier> courier = Begin(level);
        EXPECT_EQ(static_cast<bool>(courier.As<CourierFly>()), level == FLYING_LEVEL);
        // Goes 9.5 towards the opposite side in x, so the spot doesn't run off past the wall: from
        // x = 2 it lands at -7.5. With 9 in z the coin is about 13 units away.
        const Vec3 far = WithY(courier->Position(), 0) + Vec3(courier->Position().x > 0 ? -9.5f : 9.5f, 0, 9);
        const Ref<GoldItem> coin = Lay(IngameItemType::GOLD, 10, far);
        // Inside its vision the walking courier might fetch the coin too, and the levels couldn't
        // be told apart.
        ASSERT_GT(Distance(far, courier->Position()), courier->m_Vision);
        m_Game.Wait(12);
        EXPECT_EQ(coin->IsDeactive(), level == FLYING_LEVEL);
    }
}

}  // namespace
}  // namespace qv
