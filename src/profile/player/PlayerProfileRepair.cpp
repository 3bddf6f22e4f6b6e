#include <fmt/format.h>

#include <unordered_set>

#include "data/GameData.h"
#include "engine/platform/Log.h"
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

/// Mends saved values, remembers whether any needed it, and names each field that did in the log: once for a field,
/// however many records of a list needed it there.
class Mender {
public:
    explicit Mender(bool& hasMended) : m_HasMended(hasMended) {}
    Mender(const Mender&) = delete;
    Mender& operator=(const Mender&) = delete;

    ~Mender() {
        for (const auto& [field, mended] : m_Mended) {
            const std::string places = mended.count > 1 ? fmt::format(" in {} places", mended.count) : "";
            const char* first = mended.count > 1 ? ", the first time" : "";
            Log::Error("The saved profile's \"{}\" cannot be right{} and is mended{}: {}", field, places, first,
                       mended.first);
        }
    }

    template <class T>
    void Replace(std::string_view field, T& value, std::type_identity_t<T> sound) {
        Note(field, fmt::format("{} became {}", value, sound));
        value = std::move(sound);
    }

    // Most values need no mending, and a long list's are clamped a few times each: the test stays apart from the
    // mending, so that it costs a comparison.
    void Clamp(std::string_view field, int& value, int lowest, int highest = UNBOUNDED) {
        if (value < lowest || value > highest) ClampOutside(field, value, lowest, highest);
    }

    /// `reason` completes "an item is dropped".
    template <class T, class Test>
    void Drop(std::string_view field, std::string_view reason, std::vector<T>& list, Test isUnusable) {
        const size_t before = list.size();
        std::erase_if(list, isUnusable);
        for (size_t dropped = list.size(); dropped < before; ++dropped) {
            Note(field, fmt::format("an item is dropped {}", reason));
        }
    }

    void Note(std::string_view field, std::string what) {
        m_HasMended = true;
        const auto found = std::ranges::find(m_Mended, field, &std::pair<std::string, Mended>::first);
        if (found != m_Mended.end()) {
            ++found->second.count;
        } else {
            m_Mended.push_back({std::string(field), {1, std::move(what)}});
        }
    }

private:
    [[gnu::noinline]] void ClampOutside(std::string_view field, int& value, int lowest, int highest) {
        if (value < lowest) Replace(field, value, lowest);
        if (value > highest) Replace(field, value, highest);
    }

    struct Mended {
        int count = 0;
        std::string first;
    };

    bool& m_HasMended;
    std::vector<std::pair<std::string, Mended>> m_Mended;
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
    mender.Drop("ucpd", "that is no hero, or one already listed", profile.ucpd, [&seen](const auto& hero) {
        if (!IsHero(hero->cid) || Contains(seen, hero->cid)) return true;
        seen.push_back(hero->cid);
        return false;
    });
    for (const auto& hero : profile.ucpd) {
        mender.Clamp("ucpd.lv", hero->lv, 1, GameData::Instance()->GetTopHeroLevel());
        mender.Clamp("ucpd.exp", hero->exp, 0);
    }
    // It gets its equipment with the other heroes that lack some.
    if (!profile.IsUnlockCharacter(CharacterType::LARZ))
        profile.ucpd.push_back(std::make_shared<CharacterProfileData>());
    if (!profile.GetCharacterProfile(profile.sldc))
        mender.Replace("sldc", profile.sldc, static_cast<int>(CharacterType::LARZ));

    // A skill of the tree that the board lacks is the tables' fault, and the load refuses them for it.
    mender.Drop("sds", "of no known skill", profile.sds,
                [](const auto& skill) { return !PlayerProfile::IsSkillOfTree(skill->id); });
    for (const auto& skill : profile.sds) mender.Clamp("sds.p", skill->p, 0, SkillConfig::MAX_LEVEL);
    for (CourierData& courier : profile.cu) mender.Clamp("cu.lv", courier.lv, 1, GameData::COURIER_LEVEL_MAX);
}

// A piece is found by its inventory id, so of pieces that share one, only the first could ever be worn, upgraded or
// sold; the others are dropped like any record that cannot be right.
bool HaveOneIdTwice(const std::vector<std::shared_ptr<EquipmentItemData>>& pieces) {
    // Ids are issued in order and pieces are kept in the order acquired, so ids that rise all the way need no more.
    const auto isNotAfter = [](const auto& earlier, const auto& later) { return later->id <= earlier->id; };
    if (std::ranges::adjacent_find(pieces, isNotAfter) == pieces.end()) return false;
    std::vector<int> ids;
    ids.reserve(pieces.size());
    for (const auto& piece : pieces) ids.push_back(piece->id);
    std::ranges::sort(ids);
    return std::ranges::adjacent_find(ids) != ids.end();
}

void MendInventory(PlayerProfile& profile, Mender& mender) {
    // Telling that no id comes twice is far cheaper than a set of them, and almost every save needs no more.
    if (HaveOneIdTwice(profile.eqi)) {
        std::unordered_set<int> ids;
        mender.Drop("eqi", "whose inventory id an earlier piece has", profile.eqi,
                    [&ids](const auto& piece) { return !ids.insert(piece->id).second; });
    }
    for (const auto& piece : profile.eqi) {
        mender.Clamp("eqi.lv", piece->lv, 1);
        mender.Clamp("eqi.rk", piece->rk, 1);
        mender.Clamp("nivt", profile.nivt, piece->id);
        mender.Drop("eqi.gs", "that is null or no known gear", piece->gs,
                    [](const auto& gear) { return !gear || !gear->GetGearDataConfig(); });
        for (const auto& gear : piece->gs) mender.Clamp("eqi.gs.l", gear->l, 1, GearData::MAX_LEVEL);
    }
    mender.Clamp("nivt", profile.nivt, 0);
    mender.Drop("rcp", "of no known item or hero", profile.rcp, [](const auto& recipe) {
        return !ToItemType(recipe->tp) || !(IsHero(recipe->ct) || recipe->ct == CharacterType::ALL);
    });
}

void MendProgress(PlayerProfile& profile, Mender& mender) {
    constexpr int MOST_STARS = 3;
    mender.Clamp("lv", profile.lv, 0, HIGHEST_LEVEL);
    mender.Clamp("slv", profile.slv, 1, HIGHEST_LEVEL + 1);
    for (int& stars : profile.stlvl) mender.Clamp("stlvl", stars, 0, MOST_STARS);
    mender.Clamp("sltb", profile.sltb, 0);
    mender.Clamp("TWH.TWME", profile.TWH.TWME, 1, HIGHEST_LEVEL);
    mender.Clamp("TWH.TWMH", profile.TWH.TWMH, 1, HIGHEST_LEVEL);
    mender.Clamp("CDGI", profile.CDGI, 1, std::max<int>(1, std::ssize(GameData::Instance()->GetDailyGiftPack())));
    mender.Clamp("ebo", profile.ebo, 0);
    for (int& level : profile.LvA) mender.Clamp("LvA", level, 0, HIGHEST_ACHIEVEMENT_LEVEL);
}

void MendQuest(std::string_view list, Quest& quest, Mender& mender) {
    mender.Clamp(fmt::format("{}.tn", list), quest.tn, 1);
    mender.Clamp(fmt::format("{}.cld", list), quest.cld, 0, quest.tn);
}

void MendQuestsAndOffers(PlayerProfile& profile, Mender& mender) {
    mender.Drop("elq", "that has no reward", profile.elq, [](const auto& quest) { return !quest->rw; });
    for (const auto& quest : profile.elq) MendQuest("elq", *quest, mender);
    for (const auto& quest : profile.dlq) MendQuest("dlq", *quest, mender);
    for (const auto& [key, offer] : {std::pair{"ga.ci", profile.ga}, {"fa.ci", profile.fa}, {"sa.ci", profile.sa}}) {
        if (offer) mender.Clamp(key, offer->ci, 0);
    }
    for (const auto& [key, quest] : {std::pair{"aqe.g", profile.aqe}, {"aqn.g", profile.aqn}, {"aqg.g", profile.aqg}}) {
        if (quest) mender.Clamp(key, quest->g, 1);
    }

    const Ref<GameData> data = GameData::Instance();
    const bool isSaleKnown = profile.SID == PlayerProfile::SALE_BOUGHT || data->GetSalePackByProductID(profile.SID);
    if (!profile.SID.empty() && !isSaleKnown) mender.Replace("SID", profile.SID, "");
    if (!profile.SSPID.empty() && !data->GetSuperSalePackByProductID(profile.SSPID))
        mender.Replace("SSPID", profile.SSPID, "");
}

// Nothing is earned or spent below nothing.
void MendBalances(PlayerProfile& profile, Mender& mender) {
    using Balance = std::pair<const char*, int PlayerProfile::*>;
    const Balance BALANCES[] = {
        {"cc", &PlayerProfile::cc}, {"dst", &PlayerProfile::dst}, {"cf", &PlayerProfile::cf},
        {"dt", &PlayerProfile::dt}, {"nb", &PlayerProfile::nb},   {"eb", &PlayerProfile::eb},
        {"lb", &PlayerProfile::lb}, {"lbk", &PlayerProfile::lbk}, {"sp", &PlayerProfile::sp},
    };
    for (const auto& [key, balance] : BALANCES) mender.Clamp(key, profile.*balance, 0);
}

}  // namespace

// Whatever is later used as an index, a loop bound, a divisor or a key into a table is made safe here, once.
void PlayerProfile::RepairSavedValues() {
    Mender mender(m_WasRepaired);
    const auto isNull = [](const auto& record) { return !record; };
    mender.Drop("mls", "that is null", mls, isNull);
    mender.Drop("ucpd", "that is null", ucpd, isNull);
    mender.Drop("eqi", "that is null", eqi, isNull);
    mender.Drop("rcp", "that is null", rcp, isNull);
    mender.Drop("elq", "that is null", elq, isNull);
    mender.Drop("dlq", "that is null", dlq, isNull);
    mender.Drop("sds", "that is null", sds, isNull);
    if (!IsUsableGold(ic)) mender.Replace("ic", ic, "0");
    for (const auto& mail : mls) mender.Clamp("ml", ml, mail->m_Id);
    MendBalances(*this, mender);
    MendHeroes(*this, mender);
    MendInventory(*this, mender);
    MendProgress(*this, mender);
    MendQuestsAndOffers(*this, mender);
}

void PlayerProfile::RepairWornEquipment() {
    using Worn = std::pair<EquipmentType, const char*>;
    constexpr Worn WORN[] = {
        {EquipmentType::WEAPON, "ucpd.wp"}, {EquipmentType::HELMET, "ucpd.hlm"}, {EquipmentType::ARMOR, "ucpd.arm"}};
    Mender mender(m_WasRepaired);
    for (const auto& hero : ucpd) {
        for (const auto& [type, field] : WORN) {
            if (GetEquipmentItemByInventoryID(hero->GetEquippedInventoryID(type), type)) continue;
            if (const auto unusable = GetEquipmentItemByInventoryID(hero->GetEquippedInventoryID(type))) {
                if (unusable->dvt == type) unusable->Use(false);
            }
            GiveBaseEquipment(hero->cid, type);
            mender.Note(field, fmt::format("hero {} wore no such piece of his own, and wears his base one",
                                           static_cast<int>(hero->cid)));
        }
        if (hero->wg != CharacterProfileData::NOTHING_WORN && !GetWingByInventoryID(hero->wg)) {
            mender.Replace("ucpd.wg", hero->wg, CharacterProfileData::NOTHING_WORN);
        }
    }
}

}  // namespace qv
