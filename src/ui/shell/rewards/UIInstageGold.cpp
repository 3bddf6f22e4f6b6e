/*
 * Runs a gold label up or down to its target at a steady speed. SetGold sets target and speed, and
 * OnUpdate rewrites the label only while the two amounts differ.
 */
#include "ui/shell/rewards/UIInstageGold.h"

#include "engine/scene/Time.h"
#include "engine/ui/Label.h"

namespace qv {
namespace {

constexpr int GAPS_A_SECOND = 2;

}  // namespace

REGISTER_COMPONENT(UIInstageGold);

void UIInstageGold::Describe(Fields& fields) {
    fields("m_TextGold", m_TextGold);
}

void UIInstageGold::OnCreate() {
    m_TextGold->SetText("0");
}

void UIInstageGold::OnUpdate() {
    if (m_CurrentGold == m_TargetGold) return;
    const bool wasBelow = m_CurrentGold < m_TargetGold;
    m_CurrentGold += m_Rate * Time::Delta();
    // A step that reaches or passes the target snaps to it, which also ends the updates.
    if (wasBelow ? m_CurrentGold >= m_TargetGold : m_CurrentGold <= m_TargetGold) m_CurrentGold = m_TargetGold;
    m_TextGold->SetText(m_CurrentGold.ToString3());
}

void UIInstageGold::SetGold(BigNumber amount) {
    m_TargetGold = amount;
    // From 100 to 300 the rate is 400 a second. A call midway measures the gap still left, so the
    // half second starts over.
    m_Rate = (m_TargetGold - m_CurrentGold) * GAPS_A_SECOND;
}

}  // namespace qv
