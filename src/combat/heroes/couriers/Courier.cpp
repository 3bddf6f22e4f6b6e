/*
 * Runs a pet that trails the hero and collects drops, using a state machine that swaps between
 * resting and moving. Init has to come first, because OnUpdate leaves the machine alone until a
 * global state is set, and speed and vision are read from the data passed in. A found drop
 * outranks the hero as the goal, which is kept in m_TargetingPos and handed to the navigation
 * agent. Collecting is separate from walking: PickUpItem credits the profile and the match's
 * tally, then starts the timer that OnUpdate counts down.
 */
#include "combat/heroes/couriers/Courier.h"

#include "combat/heroes/Character.h"
#include "combat/heroes/couriers/CourierStates.h"
#include "combat/heroes/effects/Effect.h"
#include "core/registries/SoundManager.h"
#include "core/utility/Utilss.h"
#include "data/companions/CourierDataConfig.h"
#include "engine/scene/Time.h"
#include "engine/world/Animator.h"
#include "engine/world/Body.h"
#include "engine/world/Collider.h"
#include "engine/world/NavAgent.h"
#include "match/IngameManager.h"
#include "match/entities/IngameEntityManager.h"
#include "match/items/ItemKinds.h"
#include "match/items/MiscItem.h"
#include "profile/ProfileManager.h"
#include "ui/shell/GUIManager.h"
#include "ui/shell/hud/PanelIngame.h"

namespace qv {
namespace {

/// The table's speeds and visions are in tenths of a unit.
constexpr float TABLE_SCALE = 10;
constexpr float AGENT_ANGULAR_SPEED = 500;
constexpr float AGENT_ACCELERATION = 1000;
constexpr float PLACING_RADIUS = 0.5f;
/// Nearer than this to the hero, a courier with nothing to fetch rests.
constexpr float RESTING_RANGE = 3;
constexpr float START_DELAY = 1;
constexpr float EFFECT_SECONDS = 1;
constexpr const char* TREASURE_EFFECT = "Effect_PickupLevelUp";
constexpr Vec3 PICKUP_EFFECT_ANGLES{-90, 0, 0};

Ref<PanelIngame> Panel() {
    return GUIManager::Instance()->GetPanelIngame();
}

}  // namespace

REGISTER_COMPONENT(Courier);

void Courier::Describe(Fields& fields) {
    Creature::Describe(fields);
    fields("m_Effect", m_Effect);
}

void Courier::OnUpdate() {
    if (m_StateMachine.GlobalState()) m_StateMachine.Update();
    // The timer is tested before it is lowered, so the effect still shows in the frame that uses
    // it up and is hidden in the next one.
    if (m_TimeShowEffect > 0) {
        m_TimeShowEffect -= Time::Delta();
        if (m_Effect) m_Effect->SetActive(true);
    } else if (m_Effect) {
        m_Effect->SetActive(false);
    }
}

void Courier::Init(std::shared_ptr<CourierDataConfig> data) {
    IngameObject::Init();
    InitStateMachine();
    InitNavMesh();
    InitAnimator();
    InitRigidbody();
    InitCollider();
    m_Data = std::move(data);
    // A table speed of 35 becomes 3.5 units per second.
    m_Speed = static_cast<float>(m_Data->m_Speed) / TABLE_SCALE;
    m_Vision = static_cast<float>(m_Data->m_Vision) / TABLE_SCALE;
}

void Courier::InitStateMachine() {
    m_StateMachine.SetCurrentState(CourierWaitState::Instance());
    m_StateMachine.SetGlobalState(CourierGlobalState::Instance());
    // This comes before InitNavMesh and InitAnimator in Init, so whatever entering idle touches
    // must cope with a missing agent or animator.
    m_StateMachine.ChangeState(CourierIdleState::Instance());
}

void Courier::InitNavMesh() {
    m_AI = GetComponent<NavAgent>();
    if (!m_AI) return;
    m_AI->m_AngularSpeed = AGENT_ANGULAR_SPEED;
    // Drops are collected by touch, so the agent has to walk right up to its goal instead of
    // halting short of it.
    m_AI->m_StoppingDistance = 0;
    m_AI->m_Acceleration = AGENT_ACCELERATION;
}

void Courier::InitAnimator() {
    if (!m_Animator) m_Animator = GetComponent<Animator>();
}

void Courier::InitRigidbody() {
    m_Rigidbody = GetComponent<Body>();
}

void Courier::InitCollider() {
    m_Collider = GetComponent<Collider>();
}

void Courier::SetPosition() {
    // The agent is off while the courier is put down; OnMovingStart turns it on again. Without a
    // hero the courier stays where it is.
    AIDisableToMove();
    if (const Ref<Node> hero = PlayerTransform()) Self().SetPosition(Utilss::AIRandomLocation(*hero, PLACING_RADIUS));
}

void Courier::AIEnableToMove() {
    if (Self().IsActive() && m_AI) m_AI->SetEnabled(true);
}

void Courier::AIDisableToMove() {
    if (m_AI && m_AI->IsEnabled()) m_AI->SetEnabled(false);
}

void Courier::AIMoveToTarget(Vec3 target, float changeSpeed) {
    if (!Self().IsActive() || !m_AI) return;
    m_AI->m_Speed = m_Speed * changeSpeed;
    m_AI->SetDestination(target);
}

void Courier::TransformMoveToTarget(Vec3, float changeSpeed) {
    // The goal is read from m_TargetingPos, so set that before calling.
    const Vec3 gap = m_TargetingPos - Position();
    const float step = m_Speed * changeSpeed * Time::Delta();
    // The last step lands exactly on the goal instead of passing it: at speed 4 a frame of 0.02 s
    // covers 0.08, so a gap of 0.05 is closed at once. This also keeps a zero gap from being
    // normalized.
    Self().SetPosition(Length(gap) <= step ? m_TargetingPos : Position() + Normalized(gap) * step);
}

void Courier::AIRotateToTarget(Vec3 target, bool isImmediate, float rotateSpeed) {
    // The target is brought to the courier's own height, so it turns without tilting up or down.
    const Vec3 direction = WithY(target, Position().y) - Position();
    // A target straight above, below or at the courier leaves no direction to look in.
    if (direction == Vec3(0)) return;
    const Quat look = LookRotation(Normalized(direction));
    Self().SetRotation(isImmediate ? look : RotateTowards(Self().Rotation(), look, rotateSpeed * Time::Delta()));
}

// Null when there is no match or no current hero; the callers below each handle that.
Ref<Node> Courier::PlayerTransform() const {
    const auto match = IngameManager::Instance();
    const Ref<Character> hero = match ? match->CurrentCharacter() : nullptr;
    return hero ? hero->GetNode() : nullptr;
}

Vec3 Courier::GetTargetPlayer() const {
    const Ref<Node> hero = PlayerTransform();
    // Keeps the courier's own height. Without a hero the goal is where it already stands.
    return hero ? WithY(hero->Position(), Position().y) : Position();
}

bool Courier::IsPlayerInRangeIdle() const {
    const Ref<Node> hero = PlayerTransform();
    // A missing hero counts as near, so a courier with no drop to fetch rests instead of setting
    // off.
    return !hero || Distance(Position(), hero->Position()) <= RESTING_RANGE;
}

Ref<Node> Courier::FindNearestItem(float vision) {
    const Ref<IngameItem> item = IngameEntityManager::Instance()->GetNearestItem(GetNode(), vision);
    return item ? item->GetNode() : nullptr;
}

// Walking

void Courier::OnIdleStart() {
    m_IsMoving = false;
    AIDisableToMove();
    if (m_Animator) m_Animator->SetTrigger("idle");
}

void Courier::OnIdleExecute() {
    // The search is repeated on each run, since drops come and go while the courier rests.
    tf = FindNearestItem(m_Vision);
    if (!IsPlayerInRangeIdle() || tf) m_StateMachine.ChangeState(CourierMovingState::Instance());
}

void Courier::OnMovingStart() {
    m_IsMoving = true;
    // The wait starts afresh each time it leaves its rest, and no destination is given until it is
    // over.
    delayFollow = START_DELAY;
    AIEnableToMove();
}

void Courier::OnMovingExecute() {
    if (delayFollow > 0) {
        delayFollow -= Time::Delta();
        // The trigger is set once, in the frame where the wait runs out. Walking begins on the
        // next run, when this block is skipped.
        if (delayFollow <= 0 && m_Animator) m_Animator->SetTrigger("run");
        return;
    }
    tf = FindNearestItem(m_Vision);
    if (tf) {
        m_TargetingPos = tf->Position();
    } else {
        m_TargetingPos = GetTargetPlayer();
        // The range matters only without a drop: one lying right beside the hero is still fetched.
        if (IsPlayerInRangeIdle()) {
            m_StateMachine.ChangeState(CourierIdleState::Instance());
            // Entering idle switches the agent off, so no new destination may follow.
            return;
        }
    }
    AIMoveToTarget(m_TargetingPos, 1);
}

// Collecting

void Courier::PickUpItem(Ref<IngameItem> item) {
    const auto profile = ProfileManager::MyProfile();
    const auto match = IngameManager::Instance();
    const bool isTreasure = item->m_ItemType == IngameItemType::RECIPE || item->m_ItemType == IngameItemType::EQUIPMENT;
    switch (item->m_ItemType) {
        case IngameItemType::GOLD: {
            const BigNumber amount = item->GetAmount();
            // With a VIP bonus of 10, a drop of 200 gives 220. The profile and the match's tally
            // both get the raised total.
            const BigNumber total = amount + amount * (profile->GetBonusGoldByVip() / 100.0);
            profile->AddGold(total);
            const BigNumber earned = match->AddInstageEarningItem(ItemType::GOLD, total);
            // The panel shows the figure that the match's tally returns, not the profile's
            // balance.
            if (const auto panel = Panel()) panel->SetGold(earned);
            break;
        }
        // The cast is not tested, so an item of type MISC has to be a MiscItem.
        case IngameItemType::MISC: OnGetMicsItem(item.As<MiscItem>()->m_Item); break;
        case IngameItemType::RECIPE: {
            // A recipe keeps its type in m_Value and its hero in m_Value2.
            const auto type = static_cast<RecipeType>(item->m_Value);
            const auto hero = static_cast<CharacterType>(item->m_Value2);
            profile->AddRecipe(type, hero, 1);
            ItemPackage package;
            package.initRecipe(type, hero, 1);
            match->AddInstageEarningItem(package);
            break;
        }
        case IngameItemType::EQUIPMENT: {
            // Equipment differs from a recipe here: its kind is in m_Value2, and m_Value says
            // which piece it is. The two calls below take them in opposite orders.
            const auto kind = static_cast<EquipmentType>(item->m_Value2);
            profile->AddEquipmentItem(item->m_Value, kind);
            ItemPackage package;
            package.initEquipItem(kind, item->m_Value, 1, 1);
            match->AddInstageEarningItem(package);
            break;
        }
        case IngameItemType::FOOD: {
            const int amount = item->GetAmount().ToInt();
            profile->AddCourierFood(amount);
            const BigNumber earned = match->AddInstageEarningItem(ItemType::FOOD, amount);
            if (const auto panel = Panel()) panel->SetFood(earned);
            break;
        }
        case IngameItemType::GADIUM: {
            int amount = item->GetAmount().ToInt();
            // The bonus is made a whole number before it is added: 20 per cent of 10 adds 2 and
            // gives 12.
            amount += ToInt(profile->GetBonusGoldByPremiumMember() / 100.0 * amount);
            profile->AddGadium(amount);
            match->AddInstageEarningItem(ItemType::GADIUM, amount);
            break;
        }
        // Other types credit nothing here, but still get the sound and the effect.
        default: break;
    }
    if (isTreasure) {
        if (const Ref<Node> effect = match->PutEffect(TREASURE_EFFECT, Position())) {
            effect->SetLocalEulerAngles(PICKUP_EFFECT_ANGLES);
            if (const auto follower = effect->GetComponent<Effect>()) follower->SetFollow(this);
        }
    }
    SoundManager::Instance()->PickUpItem(item->m_ItemType);
    // Set, not added to: a second pickup within the second restarts it.
    m_TimeShowEffect = EFFECT_SECONDS;
}

void Courier::OnGetMicsItem(const ItemPackage& item) {
    const auto profile = ProfileManager::MyProfile();
    // Only gems and gold are credited to the profile here, and this gold gets no VIP bonus. The
    // package enters the match's tally whatever its type.
    if (item.GetItemType() == ItemType::GEM) profile->AddGem(item.GetAmount());
    if (item.GetItemType() == ItemType::GOLD) profile->AddGold(item.GetAmount());
    IngameManager::Instance()->AddInstageEarningItem(item);
}

}  // namespace qv
