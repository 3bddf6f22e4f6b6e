/*
 * Sets the badge's picture from the player's VIP rank, on the first frame and whenever
 * UpdateVipStatus is called.
 */
#include "meta/vip/ButtonVIP.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "profile/ProfileManager.h"

namespace qv {

REGISTER_COMPONENT(ButtonVIP);

void ButtonVIP::Describe(Fields& fields) {
    fields("m_VIPImage", m_VIPImage);
    fields("m_Sprites", m_Sprites);
}

void ButtonVIP::UpdateVipStatus() {
    if (m_Sprites.empty()) return;
    // With 11 sprites, rank 12 shows sprite 10. An empty list would give clamp an upper bound of
    // -1.
    const int rank = std::clamp(ProfileManager::MyProfile()->GetVipRank(), 0, static_cast<int>(m_Sprites.size()) - 1);
    m_VIPImage->SetSprite(m_Sprites[rank]);
}

}  // namespace qv
