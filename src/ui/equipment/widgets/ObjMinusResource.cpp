/*
 * Writes the amount held by GameManager behind a minus sign on creation, then destroys its node
 * after LIFE_SECONDS; the amount must therefore be stored before the node is created.
 */
#include "ui/equipment/widgets/ObjMinusResource.h"

#include "engine/ui/Label.h"
#include "ui/shell/GameManager.h"

namespace qv {
namespace {

constexpr float LIFE_SECONDS = 1;

}  // namespace

REGISTER_COMPONENT(ObjMinusResource);

void ObjMinusResource::Describe(Fields& fields) {
    fields("m_Amount", m_Amount);
}

void ObjMinusResource::OnCreate() {
    m_Amount->SetText("-" + GameManager::Instance()->GetTempResourceConume().ToString3());
    Self().Destroy(LIFE_SECONDS);
}

}  // namespace qv
