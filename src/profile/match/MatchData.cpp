/*
 * Holds the progress of one match as plain values, from its start in one of four modes to its
 * clearing. The Init methods first call ResetProgress, directly or through InitNewMatch, and then
 * fill in what their mode needs. During play, the other methods count experience, revives,
 * boosters, gears and earnings.
 */
#include "profile/match/MatchData.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Math.h"
#include "profile/Bookkeeping.h"

namespace qv {
namespace {

constexpr size_t MAX_GEARS = 5;

}  // namespace

// m_MaxReviveTime is left out, so it has to be set again after a saved match is loaded; until then
// IsGoodToRevive compares with 0.
void MatchData::Describe(Fields& fields) {
    fields("gm", gm);
    fields("w", w);
    fields("lv", lv);
    fields("st", st);
    fields("ste", ste);
    fields("df", df);
    fields("edf", edf);
    fields("tdf", tdf);
    fields("e", e);
    fields("isN", isN);
    fields("rv", rv);
    fields("plt", plt);
    fields("stt", stt);
    fields("inl", inl);
    fields("isd", isd);
    fields("hp", hp);
    fields("shd", shd);
    fields("dg", dg);
    fields("cb", cb);
    fields("its", its);
    fields("eqs", eqs);
    fields("gs", gs);
}

void MatchData::ResetProgress() {
    e = rv = plt = stt = inl = isd = 0;
    isN = 1;
    hp = shd = FULL_PERCENT;
    // With 1 here, IsActiveDropGear stays false until ConsumeDropGearCooldown has run once.
    dg = 1;
    // Rooms read the campaign difficulty in every mode, so it must not outlive its match.
    df = LevelDifficulty::NORMAL;
    its.clear();
    eqs.clear();
    gs.clear();
}

void MatchData::InitNewMatch(int world, int level, int stage, LevelDifficulty difficulty, GameMode mode) {
    ResetProgress();
    gm = mode;
    w = world;
    lv = level;
    st = stage;
    ste = 1;
    // Has to follow ResetProgress, which puts df back to NORMAL.
    df = difficulty;
}

void MatchData::InitNewBossMatch(int boss, GameMode mode) {
    ResetProgress();
    gm = mode;
    ste = 1;
    cb = boss;
}

void MatchData::InitNewEndlessMatch(EndlessDifficulty difficulty, GameMode mode) {
    // Level 1 makes lv positive, which PlayerProfile::IsInPreviousMatch needs to recognise a
    // match.
    InitNewMatch(0, 1, 0, LevelDifficulty::NORMAL, mode);
    edf = difficulty;
}

void MatchData::InitNewTowerMatch(int floor, GameMode mode, LevelDifficulty difficulty) {
    ResetProgress();
    gm = mode;
    lv = floor;
    ste = 0;
    cb = 0;
    tdf = difficulty;
}

void MatchData::ResetMatch() {
    ResetProgress();
    st = 0;
}

void MatchData::Clear() {
    // Level 0 marks that no match is held; the mode is passed back in and so survives.
    InitNewMatch(0, 0, 0, LevelDifficulty::NORMAL, gm);
    // InitNewMatch has just set this to 1, so it is lowered afterwards.
    isN = 0;
}

void MatchData::SetPlayTime(float seconds) {
    plt = ToInt(seconds);
}

void MatchData::SetStageTime(float seconds) {
    stt = ToInt(seconds);
}

void MatchData::ConsumeReviveTime(int revives) {
    Increase(rv, revives);
}

void MatchData::AddBooster(int levels) {
    Increase(inl, levels);
}

void MatchData::AddEXP(int amount) {
    Increase(e, amount);
}

void MatchData::ConsumeDropGearCooldown() {
    if (dg > 0) --dg;
}

bool MatchData::IsActiveDropGear() const {
    // Both must hold: with four gears and dg at 0 a drop is possible, with five it is not,
    // whatever dg says.
    return gs.size() < MAX_GEARS && dg == 0;
}

ItemPackage MatchData::AddItem(const ItemPackage& item) {
    ItemPackage* total = GetItemPackage(item.it);
    // The first earning of a kind is stored whole; later ones only raise its amount. The caller
    // gets a copy either way, so changing the answer leaves the match as it was.
    if (!total) return its.emplace_back(item);
    Increase(total->am, item.GetAmount());
    return *total;
}

ItemPackage MatchData::AddItem(ItemType type, int amount) {
    return AddItem(ItemPackage(type, amount));
}

ItemPackage* MatchData::GetItemPackage(ItemType type) {
    const auto found = std::ranges::find(its, type, &ItemPackage::it);
    return found == its.end() ? nullptr : &*found;
}

}  // namespace qv
