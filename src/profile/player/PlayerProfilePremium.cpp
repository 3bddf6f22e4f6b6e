/*
 * Keeps the paid standing of a player: subscriptions, VIP points and privilege cards. The
 * subscriptions and m_VipRank feed the bonus and discount getters, and UpdateVipRank derives that
 * rank from the points in vp. A privilege card is a number of days left, and ClaimPrivilegeReward
 * spends one for each daily reward and sends the items by mail.
 */
#include "core/events/EventManager.h"
#include "data/GameData.h"
#include "engine/platform/Log.h"
#include "engine/scene/EnumNames.h"
#include "profile/Bookkeeping.h"
#include "profile/PlayerProfile.h"
#include "profile/mail/MailHandler.h"

namespace qv {
namespace {

constexpr int PREMIUM_BONUS_PERCENT = 100;
constexpr int PREMIUM_DISCOUNT_PERCENT = 10;
constexpr int PRIVILEGE_CARD_DAYS = 30;

}  // namespace

void PlayerProfile::SetPremium(PremiumMember type, bool isActive) {
    Log::Info("Set Premium {} active {}", EnumName(type), isActive ? "True" : "False");
    const int mark = isActive ? 1 : 0;
    // Only the mark of the given type changes, so several subscriptions can be active at once.
    if (type == PremiumMember::WEEK) prw = mark;
    if (type == PremiumMember::MONTH) prm = mark;
    if (type == PremiumMember::QUARTER) prq = mark;
}

int PlayerProfile::GetBonusGoldByPremiumMember() const {
    return IsPremiumMember() ? PREMIUM_BONUS_PERCENT : 0;
}

int PlayerProfile::GetBonusEXPByPremiumMember() const {
    return IsPremiumMember() ? PREMIUM_BONUS_PERCENT : 0;
}

int PlayerProfile::GetReduceCostFromPremiumMember() const {
    return IsPremiumMember() ? PREMIUM_DISCOUNT_PERCENT : 0;
}

std::string PlayerProfile::GetPremiumMemberProductID() const {
    // With more than one active the shortest is named: week before month before quarter. Without
    // any the result is empty.
    if (IsPremiumWeek()) return "double_gold_week";
    if (IsPremiumMonth()) return "double_gold_month";
    return IsPremiumQuarter() ? "double_gold_quarter" : "";
}

void PlayerProfile::AddVipPoint(int amount) {
    Increase(vp, amount);
    UpdateVipRank();
}

void PlayerProfile::UpdateVipRank() {
    // The rank is set before the events go out, so listeners that ask for VIP bonuses get those of
    // the new rank.
    m_VipRank = GameData::Instance()->GetVipRank(vp);
    UpdateEnergy(m_VipRank);
    EventManager::TriggerEvent(Event::UPDATE_VIP_BENEFITS);
    EventManager::TriggerEvent(Event::UPDATE_VIP_STATUS);
    EventManager::TriggerEvent(Event::UPDATE_VIP_SHOP_STATUS);
}

int PlayerProfile::GetBonusGoldByVip() const {
    return GameData::GetBonusGoldByVip(m_VipRank);
}

int PlayerProfile::GetBonusEXPByVip() const {
    return GameData::GetBonusEXPByVip(m_VipRank);
}

int PlayerProfile::GetReduceCostFromVIP() const {
    return GameData::GetBonusReduceCostByVip(m_VipRank);
}

void PlayerProfile::SetRewardRecieved(int vipRank) {
    AddOnce(vrwd, vipRank);
}

bool PlayerProfile::IsVIPRewardRecievied(int vipRank) const {
    return Contains(vrwd, vipRank);
}

void PlayerProfile::ActivePrivilegeCard() {
    // The days are added first because the daily claim below spends one: a card at 0 goes to 30
    // and then 29. The instant reward takes no day.
    Increase(pcrw, PRIVILEGE_CARD_DAYS);
    ClaimPrivilegeReward(PrivilegeRewardType::Junior_Daily);
    ClaimPrivilegeReward(PrivilegeRewardType::Junior_Instantly);
}

void PlayerProfile::ActiveSeniorPrivilegeCard() {
    Increase(spcrw, PRIVILEGE_CARD_DAYS);
    ClaimPrivilegeReward(PrivilegeRewardType::Senior_Daily);
    ClaimPrivilegeReward(PrivilegeRewardType::Senior_Instantly);
}

void PlayerProfile::ClaimPrivilegeReward(PrivilegeRewardType type) {
    const Ref<GameData> data = GameData::Instance();
    const RewardPackage* reward = nullptr;
    switch (type) {
        case PrivilegeRewardType::Senior_Instantly: reward = &data->GetSeniorPrivilegeInstantlyPack(); break;
        case PrivilegeRewardType::Junior_Instantly: reward = &data->GetPrivilegeInstantlyPack(); break;
        case PrivilegeRewardType::Senior_Daily:
            if (TrySpend(spcrw, 1)) reward = data->GetSeniorPrivilegeDailyPack(m_VipRank);
            break;
        case PrivilegeRewardType::Junior_Daily:
            if (TrySpend(pcrw, 1)) reward = &data->GetPrivilegeDailyPack();
            break;
    }
    // There is no reward when a daily claim finds no day left; then no mail is sent.
    if (!reward) return;
    MailHandler::Instance()->SendMail(
        std::make_shared<Mail>(MailType::Client, DateTime::UtcNow(), reward->m_Name, reward->m_Des, *reward));
}

void PlayerProfile::IncreaseMail() {
    Increase(ml);
}

void PlayerProfile::DeleteMail(int mailID) {
    // An id that is not in the list leaves the mail as it is.
    const auto found = std::ranges::find(mls, mailID, &Mail::m_Id);
    if (found != mls.end()) mls.erase(found);
}

}  // namespace qv
