#include <algorithm>
#include <map>

#include "core/text/NumberText.h"
#include "data/equipment/GearData.h"
#include "data/heroes/SkillConfig.h"
#include "engine/platform/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Json.h"
#include "profile/Bookkeeping.h"
#include "profile/ProfileManager.h"
#include "profile/adverts/AdsPackage.h"
#include "profile/adverts/AdsQuest.h"
#include "profile/mail/Mail.h"
#include "profile/quests/DailyQuest.h"
#include "profile/quests/EndlessQuest.h"

namespace qv {
namespace {

constexpr float SAVE_COOLDOWN = 5;
constexpr std::string_view PIECES_KEY = "eqi";

}  // namespace

void PlayerProfile::Describe(Fields& fields) {
    fields("v", v);
    fields("cc", cc);
    fields("ic", ic);
    fields("nivt", nivt);
    fields("lv", lv);
    fields("sldc", sldc);
    fields("slv", slv);
    fields("cot", cot);
    fields("cod", cod);
    fields("tk", tk);
    fields("tkb", tkb);
    fields("hwr", hwr);
    fields("har", har);
    fields("hhr", hhr);
    fields("hwgr", hwgr);
    fields("onb", onb);
    fields("oeb", oeb);
    fields("tuw", tuw);
    fields("tuh", tuh);
    fields("tua", tua);
    fields("tuwg", tuwg);
    fields("tcw", tcw);
    fields("tch", tch);
    fields("tca", tca);
    fields("tcwg", tcwg);
    fields("nb", nb);
    fields("eb", eb);
    fields("lb", lb);
    fields("lbk", lbk);
    fields("prw", prw);
    fields("prm", prm);
    fields("prq", prq);
    fields("wb", wb);
    fields("tut", tut);
    fields("ra", ra);
    fields("vp", vp);
    fields("dst", dst);
    fields("vrwd", vrwd);
    fields("cor", cor);
    fields("mls", mls);
    fields("ucpd", ucpd);
    fields("eqi", eqi);
    fields("CoA", CoA);
    fields("LvA", LvA);
    fields("cf", cf);
    fields("RG", RG);
    fields("rcp", rcp);
    fields("CDGI", CDGI);
    fields("cm", cm);
    fields("CaDG", CaDG);
    fields("CSR", CSR);
    fields("STL", STL);
    fields("bp", bp);
    fields("SID", SID);
    fields("SSPID", SSPID);
    fields("SIDL", SIDL);
    fields("OLT", OLT);
    fields("COLR", COLR);
    fields("elq", elq);
    fields("dlq", dlq);
    fields("SSTRU", SSTRU);
    fields("JSTRU", JSTRU);
    fields("LBT", LBT);
    fields("ET", ET);
    fields("AG", AG);
    fields("ER", ER);
    fields("EL", EL);
    fields("WTHEL", WTHEL);
    fields("TWH", TWH);
    fields("pcrw", pcrw);
    fields("spcrw", spcrw);
    fields("ml", ml);
    fields("ugrd", ugrd);
    fields("wld", wld);
    fields("sltb", sltb);
    fields("td", td);
    fields("cu", cu);
    fields("cce", cce);
    fields("fw", fw);
    fields("ga", ga);
    fields("fa", fa);
    fields("sa", sa);
    fields("aqe", aqe);
    fields("aqn", aqn);
    fields("aqg", aqg);
    fields("mpc", mpc);
    fields("rf", rf);
    fields("sp", sp);
    fields("sds", sds);
    fields("fbid", fbid);
    fields("fbnm", fbnm);
    fields("fbc", fbc);
    fields("plrRank", plrRank);
    fields("stlvl", stlvl);
    fields("nelh", nelh);
    fields("helh", helh);
    fields("elrw", elrw);
    fields("io", io);
    fields("tt", tt);
    fields("dt", dt);
    fields("ebo", ebo);
}

std::string PlayerProfile::ToJsonString() {
    return ToJson(*this).Dump();
}

std::shared_ptr<PlayerProfile> PlayerProfile::FromJsonString(const std::string& text) {
    const Json json = Json::Parse(text);
    if (!json.IsObject()) throw DataError("expected an object");
    const auto profile = std::make_shared<PlayerProfile>();
    FromJson(json, *profile, DataForm::SAVED);
    return profile;
}

namespace {

/// The places where the text was mended, by member.
std::map<std::string, std::vector<Json::MendedPlace>> ByMember(const std::vector<Json::MendedPlace>& mended) {
    std::map<std::string, std::vector<Json::MendedPlace>> byMember;
    for (const Json::MendedPlace& place : mended) byMember[place.member].push_back(place);
    return byMember;
}

/// A list of records keeps each one that can be read, as if the others had never been saved; a list of plain values,
/// whose places may carry meaning, cannot. False when the field is no list of records.
bool ReadReadableRecords(const Json::Member& member, const Json& fresh, const std::vector<Json::MendedPlace>& mended,
                         PlayerProfile& profile) {
    if (!fresh[member.key].IsArray() || !member.value.IsArray()) return false;
    const auto& items = member.value.Items();
    if (!std::ranges::all_of(items, [](const Json& item) { return item.IsObject() || item.IsNull(); })) return false;
    std::map<size_t, std::string> mendedItems;
    for (const Json::MendedPlace& place : mended) {
        if (place.item) mendedItems.emplace(*place.item, place.problem);
    }
    PlayerProfile probe;
    Json readable = Json::MakeArray();
    for (size_t i = 0; i < items.size(); ++i) {
        try {
            if (const auto place = mendedItems.find(i); place != mendedItems.end()) throw DataError(place->second);
            FromJson(Json::MakeObject({{member.key, Json::MakeArray({items[i]})}}), probe, DataForm::SAVED);
            readable.Push(items[i]);
        } catch (const DataError& error) {
            Log::Error("The saved profile's \"{}\" loses its item {}, which cannot be read: {}", member.key, i,
                       error.what());
        }
    }
    FromJson(Json::MakeObject({{member.key, std::move(readable)}}), profile, DataForm::SAVED);
    return true;
}

}  // namespace

// One field at a time, so that a field which cannot be read costs only itself, and an item of a list of records only
// itself. Text that had to be mended would no longer be what the player had, so its field starts anew as well.
std::shared_ptr<PlayerProfile> PlayerProfile::FromSavedText(const std::string& text) {
    return FromSavedText(ParseSavedText(text));
}

PlayerProfile::SavedText PlayerProfile::ParseSavedText(std::string_view text) {
    SavedText saved;
    saved.json = Json::ParseMending(text, saved.mended);
    if (!saved.json.IsObject() || std::ranges::count(saved.mended, PIECES_KEY, &Json::MendedPlace::member) > 0) {
        return saved;
    }
    // Anything short of one whole list is left to the reading of each field below, which says what it lost.
    const Json& json = saved.json;
    if (std::ranges::count(json.Members(), PIECES_KEY, &Json::Member::key) != 1) return saved;
    try {
        std::vector<std::shared_ptr<EquipmentItemData>> pieces;
        FromJson(json[PIECES_KEY], pieces, DataForm::SAVED);
        MakePiecesOfTheirKinds(pieces);
        saved.eqi = std::move(pieces);
    } catch (const DataError&) {
        return saved;
    }
    // Read whole, the list's text is no longer wanted, and is let go here rather than in the frame that loads it.
    saved.json.Set(PIECES_KEY, Json());
    return saved;
}

std::shared_ptr<PlayerProfile> PlayerProfile::FromSavedText(SavedText saved) {
    Json& json = saved.json;
    const std::vector<Json::MendedPlace>& mended = saved.mended;
    if (!json.IsObject()) throw DataError("expected an object");
    const auto profile = std::make_shared<PlayerProfile>();
    const Json fresh = ToJson(*profile);
    const auto mendedByMember = ByMember(mended);
    for (Json::Member& member : json.Members()) {
        const std::string key = member.key;
        const auto found = mendedByMember.find(key);
        const std::vector<Json::MendedPlace> places =
            found == mendedByMember.end() ? std::vector<Json::MendedPlace>() : found->second;
        const auto whole = std::ranges::find(places, std::optional<size_t>(), &Json::MendedPlace::item);
        if (key == PIECES_KEY && saved.eqi) {
            profile->eqi = std::move(*saved.eqi);
            continue;
        }
        try {
            if (!places.empty()) throw DataError((whole != places.end() ? *whole : places.front()).problem).Under(key);
            FromJson(Json::MakeObject({member}), *profile, DataForm::SAVED);
        } catch (const DataError& error) {
            profile->m_WasRepaired = true;
            if (whole == places.end() && ReadReadableRecords(member, fresh, places, *profile)) continue;
            Log::Error("The saved profile's \"{}\" cannot be read and starts anew: {}", key, error.what());
            FromJson(Json::MakeObject({{key, fresh[key]}}), *profile, DataForm::SAVED);
        }
    }
    return profile;
}

void PlayerProfile::SaveDataToLocal(bool checkCooldown) {
    if (checkCooldown && m_SaveCooldownTime > 0) return;
    // A screen may still hold a profile that a login has replaced.
    if (ProfileManager::MyProfile().get() != this) return;
    m_SaveCooldownTime = SAVE_COOLDOWN;
    PrepareDataToSave();
    if (m_IsLoading) return SaveWhenWritten();
    ProfileManager::SaveDataText(ToJsonString());
}

namespace {

/// The pieces as they stand, which no later change reaches: each one's saved fields side by side in one list and their
/// gears in another, so that taking them allocates nothing for each piece. They are made again from these where they
/// are written, and written as the pieces themselves would be.
class PiecesAsTheyStand {
public:
    explicit PiecesAsTheyStand(const std::vector<std::shared_ptr<EquipmentItemData>>& pieces) {
        m_Pieces.reserve(pieces.size());
        for (const auto& piece : pieces) {
            Piece& copy = m_Pieces.emplace_back();
            if (!piece) continue;
            copy = {true,      piece->dvt, piece->did, piece->lv,      piece->rk,       piece->rv,
                    piece->us, piece->lc,  piece->id,  m_Gears.size(), piece->gs.size()};
            for (const auto& gear : piece->gs) m_Gears.push_back(gear ? Gear{true, gear->i, gear->l} : Gear{});
        }
    }

    /// Only a piece's own fields are saved, so the pieces are made again as plain ones.
    std::vector<std::optional<EquipmentItemData>> MakePieces() const {
        std::vector<std::optional<EquipmentItemData>> pieces(m_Pieces.size());
        for (size_t index = 0; index < m_Pieces.size(); ++index) {
            const Piece& copy = m_Pieces[index];
            if (!copy.isHeld) continue;
            EquipmentItemData& piece = pieces[index].emplace();
            piece.dvt = copy.dvt;
            piece.did = copy.did;
            piece.lv = copy.lv;
            piece.rk = copy.rk;
            piece.rv = copy.rv;
            piece.us = copy.us;
            piece.lc = copy.lc;
            piece.id = copy.id;
            piece.gs.reserve(copy.gears);
            for (size_t gear = copy.firstGear; gear < copy.firstGear + copy.gears; ++gear) {
                const Gear& held = m_Gears[gear];
                auto& made = piece.gs.emplace_back();
                if (!held.isHeld) continue;
                made = std::make_shared<GearData>();
                made->i = held.i;
                made->l = held.l;
            }
        }
        return pieces;
    }

private:
    struct Piece {
        bool isHeld = false;
        EquipmentType dvt = EquipmentType::WEAPON;
        int did = 0, lv = 0, rk = 0, rv = 0, us = 0, lc = 0, id = 0;
        size_t firstGear = 0, gears = 0;
    };
    struct Gear {
        bool isHeld = false;
        int i = 0, l = 0;
    };

    std::vector<Piece> m_Pieces;
    std::vector<Gear> m_Gears;
};

/// What the save made while loading writes on another thread.
struct SaveAsItStood {
    Json rest;
    PiecesAsTheyStand pieces;
};

}  // namespace

// A long inventory is most of the text, and writing it would hold up the frame that loads the profile. The rest is
// written as it stands, the pieces are taken as they stand, and they are written into their place on another thread.
// The work is copied as it is handed on, so what it writes is held through one shared pointer, and the pieces that it
// makes from that are made and let go on the writer's thread.
void PlayerProfile::SaveWhenWritten() {
    std::vector<std::shared_ptr<EquipmentItemData>> pieces = std::exchange(eqi, {});
    Json rest = ToJson(*this);
    eqi = std::move(pieces);
    const auto save = std::make_shared<const SaveAsItStood>(SaveAsItStood{std::move(rest), PiecesAsTheyStand(eqi)});
    ProfileManager::SaveDataTextLater([save] {
        Json text = save->rest;
        text.Set(PIECES_KEY, ToJson(save->pieces.MakePieces()));
        return text.Dump();
    });
}

void PlayerProfile::PrepareDataToSave() {
    tt = ToText(m_TotalPlayedTime);
    SaveMatchData();
    StoreStars();
}

void PlayerProfile::LoadTotalPlayedTime() {
    m_TotalPlayedTime = ParseDouble(tt).value_or(0);
}

}  // namespace qv
