/*
 * Writes the stage number into its label, which the `m_NextStage` field must already reference.
 */
#include "match/NextStage.h"

#include "engine/ui/Label.h"

namespace qv {

REGISTER_COMPONENT(NextStage);

void NextStage::Describe(Fields& fields) {
    fields("m_NextStage", m_NextStage);
}

void NextStage::SetStage(int stage) {
    m_NextStage->SetText(std::to_string(stage));
}

}  // namespace qv
