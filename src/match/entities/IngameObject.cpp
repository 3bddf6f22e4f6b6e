/*
 * Keeps an entity's hit points in bounds and its id in step with the registry. Registering hands
 * out an id, and leaving the scene or being destroyed removes the entry. Healing, damage and per
 * cent changes work out a new HP and pass it to SetHP.
 */
#include "match/entities/IngameObject.h"

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "match/entities/IngameEntityManager.h"

namespace qv {

REGISTER_COMPONENT(IngameObject);

void IngameObject::Describe(Fields& fields) {
    fields("IsHideOnRadar", IsHideOnRadar);
    fields("IsInSideCamera", IsInSideCamera);
    fields("m_IngameType", m_IngameType);
    fields("m_LandType", m_LandType);
    fields("m_MaterialType", m_MaterialType);
}

void IngameObject::OnDestroy() {
    // Existing, unlike Instance, makes no registry just to leave it.
    if (const auto registry = IngameEntityManager::Existing()) registry->RemoveEntity(this);
}

void IngameObject::RegisterInScene() {
    const auto registry = IngameEntityManager::Instance();
    // Compares the id's holder, so an id that now belongs to another entity is replaced.
    if (registry->GetEntityFromID(m_ID) == this) return;
    m_ID = registry->TakeFreeID();
    registry->RegisterEntity(this);
}

void IngameObject::UnregisterInScene() {
    if (const auto registry = IngameEntityManager::Existing()) registry->RemoveEntity(this);
    m_ID = NO_ID;
}

bool IngameObject::IsDeactive() const {
    return !Self().IsActive();
}

bool IngameObject::IsOutCamera() const {
    const auto camera = IngameEntityManager::Instance()->MainCamera();
    if (!camera) return true;
    const Vec3 view = camera->WorldToViewportPoint(Position());
    return view.y >= 1 || view.y <= 0 || view.x >= 1 || view.x <= 0;
}

void IngameObject::SetHP(BigNumber hp) {
    // With a maximum of 100, 130 becomes 100 and -5 becomes 0.
    m_HP = hp.min(m_MaxHP).max(0);
}

void IngameObject::AddHP(BigNumber hp) {
    SetHP((m_HP + hp).min(m_MaxHP));
}

void IngameObject::ConsumeHP(BigNumber hp) {
    SetHP((m_HP - hp).max(0));
}

void IngameObject::AddMaxHPPer(float per) {
    // Leaves the current HP alone and compounds: 10 per cent twice turns 200 into 242.
    m_MaxHP += m_MaxHP * per / 100;
}

void IngameObject::AddHPPer(float per) {
    SetHP(m_HP + m_HP * per / 100);
}

void IngameObject::SetHPper(int per) {
    SetHP(m_MaxHP * per / 100);
}

float IngameObject::GetCurrentHPProgress() const {
    return m_MaxHP > 0 ? (m_HP / m_MaxHP).ToFloat() : 0;
}

float IngameObject::GetCurrentHpPercentage() const {
    return m_MaxHP > 0 ? (m_HP * (100 / m_MaxHP)).ToFloat() : 0;
}

}  // namespace qv
