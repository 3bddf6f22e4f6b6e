/*
 * Holds the progress and claim rules that daily and endless quests share. Notices raise the
 * collected count through OnCollect until it reaches the target, and OnClaim then pays out and
 * announces the claim.
 */
#include "profile/quests/Quest.h"

#include <fmt/format.h>

#include "core/events/EventManager.h"
#include "core/text/Format.h"
#include "engine/scene/Fields.h"
#include "profile/Bookkeeping.h"
#include "profile/ProfileManager.h"

namespace qv {

int CountOfNotice(const std::string& info) {
    return ParseInt(info).value_or(0);
}

Quest::Quest(int kind, DescriptionInfo info, MissionTargetID targetID, int target, std::optional<ItemPackage> reward)
    : tid(targetID), tn(target), rw(std::move(reward)), qif(std::move(info)), id(kind) {}

void Quest::Describe(Fields& fields) {
    fields("tid", tid);
    fields("tn", tn);
    fields("cld", cld);
    fields("did", did);
    fields("icd", icd);
    fields("rw", rw);
    fields("sid", sid);
    fields("qif", qif);
    fields("id", id);
    fields("rk", rk);
    fields("sp", sp);
}

void Quest::Init(int kind, MissionTargetID targetID, int targetNumber, DescriptionInfo info) {
    SetTarget(targetID, targetNumber);
    qif = std::move(info);
    id = kind;
}

void Quest::InitKind(int kind, MissionTargetID targetID, int textID, int target) {
    DescriptionInfo info;
    info.Init(kind, textID);
    Init(kind, targetID, target, info);
}

// The collected count stays as it is, so a lower target can complete a quest at once.
void Quest::SetTarget(MissionTargetID targetID, int number) {
    tid = targetID;
    tn = number;
}

void Quest::OnCollect(int num) {
    Increase(cld, num);
    // Keeps the count between 0 and the target: 95 of 100 plus 10 ends at 100.
    cld = std::max(0, std::min(cld, tn));
}

void Quest::OnClaim() {
    if (!IsReadyToClaim()) return;
    // The claimed flag is set before the reward is granted, so a second claim, even one made
    // during the grant, stops here.
    icd = true;
    if (rw) ProfileManager::ProcessItemPack(*rw);
    EventManager::TriggerEvent(Event::ON_CLAIM_QUEST);
}

std::string Quest::GetProgressString() const {
    return fmt::format("{}/{}", cld, tn);
}

float Quest::GetProgress() const {
    // A completed quest answers 1 without dividing, which also covers a target of 0. With 25 of
    // 100 the result is 0.25.
    return IsCompleted() ? 1 : static_cast<float>(cld) / static_cast<float>(tn);
}

std::string Quest::FormatDescription() const {
    return Format(qif.GetDesFormat(), tn);
}

}  // namespace qv
