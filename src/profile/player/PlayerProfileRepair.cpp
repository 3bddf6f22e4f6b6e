#include "data/GameData.h"
#include "profile/Bookkeeping.h"
#include "profile/PlayerProfile.h"
#include "profile/adverts/AdsPackage.h"
#include "profile/adverts/AdsQuest.h"
#include "profile/mail/Mail.h"
#include "profile/quests/DailyQuest.h"
#include "profile/quests/EndlessQuest.h"

namespace qv {
namespace {

/// Far beyond the campaign, yet small enough for the lists and products that are made from a level.
constexpr int HIGHEST_LEVEL = 999;
constexpr int HIGHEST_ACHIEVEMENT_LEVEL = 999'999;
constexpr int UNBOUNDED = std::numeric_limits<int>::max();

/// Mends saved values, and remembers whether any needed it.
class Mender {
public:
    explicit Mender(bool& hasMended) : m_HasMended(hasMended) {}

    template <class T>
    void Replace(T& value, std::type_identity_t<T> sound) {
        value = std::move(sound);
        m_HasMended = true;
    }

    void Clamp(int& value, int lowest, int highest = UNBOUNDED) {
        if (value < lowest) Replace(value, lowest);
        if (value > highest) Replace(value, highest);
    }

    template <class T, class Test>
    void Drop(std::vector<T>& list, Test isUnusable) {
        if (std::erase_if(list, isUnusable) > 0) m_HasMended = true;
    }

    template <class... Records>
    void DropNulls(std::vector<std::shared_ptr<Records>>&... lists) {
        (Drop(lists, [](const auto& record) { return !record; }), ...);
    }

private:
    bool& m_HasMended;
};

bool IsHero(CharacterType hero) {
    return hero >= CharacterType::LARZ && hero <= CharacterType::ADA;
}

/// Gold must leave room to grow before it runs out of suffixes.
bool IsUsableGold(const std::string& text) {
    constexpr int HIGHEST_EXPONENT = 30;
    const std::optional<BigNumber> gold = BigNumber::Parse(text);
    return gold && *gold >= 0 && gold->Normalize().m <= HIGHEST_EXPONENT;
}

void MendHeroes(PlayerProfile& profile, Mender& mender) {
    std::vector<CharacterType> seen;
    mender.Drop(profile.ucpd, [&seen](const auto& hero) {
        if (!IsHero(hero->cid) || Contains(seen, hero->cid)) return true;
        seen.push_back(hero->cid);
        return false;
    });
    for (const auto& hero : profile.ucpd) {
        mender.Clamp(hero->lv, 1, GameData::Instance()->GetTopHeroLevel());
        mender.Clamp(hero->exp, 0);
    }
    // It gets its equipment with the other heroes that lack some.
    if (!profile.IsUnlockCharacter(CharacterType::LARZ))
        profile.ucpd.push_back(std::make_shared<CharacterProfileData>());
    if (!profile.GetCharacterProfile(profile.sldc)) mender.Replace(profile.sldc, static_cast<int>(CharacterType::LARZ));

    mender.Drop(profile.sds, [](const auto& skill) { return !GameData::Instance()->GetCharacterSkill(skill->id); });
    for (const auto& skill : profile.sds) mender.Clamp(skill->p, 0, SkillConfig::MAX_LEVEL);
    for (CourierData& courier : profile.cu) mender.Clamp(courier.lv, 1, GameData::COURIER_LEVEL_MAX);
}

void MendInventory(PlayerProfile& profile, Mender& mender) {
    for (const auto& piece : profile.eqi) {
        mender.Clamp(piece->lv, 1);
        mender.Clamp(piece->rk, 1);
        mender.Clamp(profile.nivt, piece->id);
        mender.Drop(piece->gs, [](const auto& gear) { return !gear || !gear->GetGearDataConfig(); });
        for (const auto& gear : piece->gs) mender.Clamp(gear->l, 1, GearData::MAX_LEVEL);
    }
    mender.Clamp(profile.nivt, 0);
    mender.Drop(profile.rcp, [](const auto& recipe) {
        return !ToItemType(recipe->tp) || !(IsHero(recipe->ct) || recipe->ct == CharacterType::ALL);
    });
}

void MendProgress(PlayerProfile& profile, Mender& mender) {
    constexpr int MOST_STARS = 3;
    mender.Clamp(profile.lv, 0, HIGHEST_LEVEL);
    mender.Clamp(profile.slv, 1, HIGHEST_LEVEL + 1);
    for (int& stars : profile.stlvl) mender.Clamp(stars, 0, MOST_STARS);
    mender.Clamp(profile.sltb, 0);
    mender.Clamp(profile.TWH.TWME, 1, HIGHEST_LEVEL);
    mender.Clamp(profile.TWH.TWMH, 1, HIGHEST_LEVEL);
    mender.Clamp(profile.CDGI, 1, std::max<int>(1, std::ssize(GameData::Instance()->GetDailyGiftPack())));
    mender.Clamp(profile.ebo, 0);
    for (int& level : profile.LvA) mender.Clamp(level, 0, HIGHEST_ACHIEVEMENT_LEVEL);
}

void MendQuest(Quest& quest, Mender& mender) {
    mender.Clamp(quest.tn, 1);
    mender.Clamp(quest.cld, 0, quest.tn);
}

void MendQuestsAndOffers(PlayerProfile& profile, Mender& mender) {
    mender.Drop(profile.elq, [](const auto& quest) { return !quest->rw; });
    for (const auto& quest : profile.elq) MendQuest(*quest, mender);
    for (const auto& quest : profile.dlq) MendQuest(*quest, mender);
    for (const auto& offer : {profile.ga, profile.fa, profile.sa}) {
        if (offer) mender.Clamp(offer->ci, 0);
    }
    for (const auto& quest : {profile.aqe, profile.aqn, profile.aqg}) {
        if (quest) mender.Clamp(quest->g, 1);
    }

    const Ref<GameData> data = GameData::Instance();
    const bool isSaleKnown = profile.SID == PlayerProfile::SALE_BOUGHT || data->GetSalePackByProductID(profile.SID);
    if (!profile.SID.empty() && !isSaleKnown) mender.Replace(profile.SID, "");
    if (!profile.SSPID.empty() && !data->GetSuperSalePackByProductID(profile.SSPID)) mender.Replace(profile.SSPID, "");
}

}  // namespace

// Whatever is later used as an index, a loop bound, a divisor or a key into a table is made safe here, once.
void PlayerProfile::RepairSavedValues() {
    Mender mender(m_WasRepaired);
    mender.DropNulls(mls, ucpd, eqi, rcp, elq, dlq, sds);
    if (!IsUsableGold(ic)) mender.Replace(ic, "0");
    for (const auto& mail : mls) mender.Clamp(ml, mail->m_Id);
    MendHeroes(*this, mender);
    MendInventory(*this, mender);
    MendProgress(*this, mender);
    MendQuestsAndOffers(*this, mender);
}

void PlayerProfile::RepairWornEquipment() {
    for (const auto& hero : ucpd) {
        for (const EquipmentType type : {EquipmentType::WEAPON, EquipmentType::HELMET, EquipmentType::ARMOR}) {
            if (GetEquipmentItemByInventoryID(hero->GetEquippedInventoryID(type), type)) continue;
            if (const auto unusable = GetEquipmentItemByInventoryID(hero->GetEquippedInventoryID(type))) {
                if (unusable->dvt == type) unusable->Use(false);
            }
            GiveBaseEquipment(hero->cid, type);
            m_WasRepaired = true;
        }
        if (hero->wg != CharacterProfileData::NOTHING_WORN && !GetWingByInventoryID(hero->wg)) {
            hero->wg = CharacterProfileData::NOTHING_WORN;
            m_WasRepaired = true;
        }
    }
}

}  // namespace qv
