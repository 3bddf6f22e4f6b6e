/*
 * Runs the time-limited shop offers and the starter packs. SID names the current judge sale and
 * SSPID the super sale, each with its own timer; an empty id means that none is set, and starting
 * a super sale clears the judge sale. SIDL remembers the packs already drawn, so the catalogue is
 * gone through before a new round begins. Starter packs are listed in STL by level and leave it
 * once bought.
 */
#include "data/GameData.h"
#include "engine/platform/Log.h"
#include "engine/scene/Random.h"
#include "profile/Bookkeeping.h"
#include "profile/PlayerProfile.h"

namespace qv {
namespace {

/// The passed level from which each starter pack is offered, in the catalogue's order.
constexpr int STARTER_PACK_LEVELS[] = {0, 11, 16, 21, 30, 40, 50, 60, 70, 80};

}  // namespace

void PlayerProfile::ActiveJudgeSale() {
    if (SID.empty() || JSTRU.GetCurrentValue() > 0) CreatJudgeSale();
}

void PlayerProfile::CreatJudgeSale() {
    // Spending the timer's charge fires the very event that asks for a new sale, which would skip every other pack.
    if (m_IsDrawingSale) return;

    auto candidates = GameData::Instance()->GetSalePackages();
    std::erase_if(candidates, [this](const auto& pack) { return Contains(SIDL, pack->productID); });
    // With packs A, B and C all drawn the record is emptied and a new round starts from the full
    // catalogue.
    if (candidates.empty()) {
        SIDL.clear();
        candidates = GameData::Instance()->GetSalePackages();
    }
    if (candidates.empty()) return;

    const auto draw = [&candidates] { return candidates[Random::Range(0, static_cast<int>(candidates.size()))]; };
    auto pack = draw();
    // At the start of a round the pack just shown is a candidate again; it is taken out and the
    // draw repeated, unless it is the sole choice.
    if (pack->productID == SID && candidates.size() > 1) {
        std::erase(candidates, pack);
        pack = draw();
    }
    SID = pack->productID;
    SIDL.push_back(SID);

    m_IsDrawingSale = true;
    JSTRU.Consume(1);
    m_IsDrawingSale = false;
    Log::Info("Creat Jugde Sale With Index: {}", SID);
}

void PlayerProfile::BoughtSaleDaily() {
    SID = SALE_BOUGHT;
    SaveDataToLocal(true);
}

void PlayerProfile::OffJudgeSale(bool resetAll) {
    // With false the packs already drawn stay on record, so the next sale still avoids them.
    if (resetAll) SIDL.clear();
    SID.clear();
    JSTRU.Reset();
}

void PlayerProfile::ActiveSuperSale(const std::string& productID) {
    if (!SSPID.empty()) return;
    Log::Info("New Super Sale With ID: {}", productID);
    SSPID = productID;
    SSTRU.Reset();
    // A full timer runs no period: the sale would never end and count down from nothing. Spending its charge fires
    // the very event that ends the sale.
    m_IsStartingSuperSale = true;
    SSTRU.Consume(1);
    m_IsStartingSuperSale = false;
    OffJudgeSale(false);
}

void PlayerProfile::OffSuperSale() {
    // Without this check the event fired by Consume in ActiveSuperSale would wipe the sale that is
    // being started.
    if (m_IsStartingSuperSale) return;
    SSPID.clear();
    SSTRU.Reset();
}

std::string PlayerProfile::GetSaleCooldownTime() const {
    return SSPID.empty() ? JSTRU.GetTimeToNextAdd(3, "") : SSTRU.GetTimeToNextAdd(4, "");
}

void PlayerProfile::CheckSaleDoublePack() {
    if (SID.empty()) return;
    const auto pack = GameData::Instance()->GetSalePackByProductID(SID);
    // An id without a pack in the catalogue turns the doubling off.
    SetDoubleGemPack(pack && pack->IsDoublePack());
}

void PlayerProfile::SetDoubleGemPack(bool isDouble) {
    for (const auto& pack : GameData::Instance()->GetIAPPackages()) {
        if (pack->iapType == IAP_TYPE::GEM_PACK) pack->isDouble = isDouble;
    }
    SaveDataToLocal(true);
}

void PlayerProfile::LoadStarterPackSale() {
    const Ref<GameData> data = GameData::Instance();
    const auto packs = data->GetStarterPackages();
    for (size_t i = 0; i < std::min(packs.size(), std::size(STARTER_PACK_LEVELS)); ++i) {
        // At lv 16 the first three packs qualify, with 0, 11 and 16 as their levels; the shorter
        // of the two lists sets the end.
        if (lv >= STARTER_PACK_LEVELS[i]) AddOnce(STL, packs[i]->productID);
    }
    std::erase_if(STL, [&](const std::string& id) { return IsBoughtIAPPack(id) || !data->IsInvalidStarterPack(id); });
}

void PlayerProfile::CreatStarterPackAfferBought(const std::string& boughtProductID) {
    const auto next = GameData::Instance()->GetNextStarterPackByProductID(boughtProductID);
    if (next && !IsBoughtIAPPack(next->productID)) AddOnce(STL, next->productID);
    std::erase(STL, boughtProductID);
}

bool PlayerProfile::IsBoughtIAPPack(const std::string& productID) const {
    return Contains(bp, productID);
}

}  // namespace qv
