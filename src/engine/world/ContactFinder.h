#pragma once

#include <utility>
#include <vector>

#include "engine/world/ColliderIndex.h"

namespace qv {

/// What two colliders are to be told in this step.
struct Contact {
    enum class Kind { ENTER, STAY, EXIT };
    using Serials = std::pair<uint64_t, uint64_t>;

    Kind kind = Kind::ENTER;
    Serials serials;
    Ref<Collider> first;
    /// Empty, with a serial of 0, for the ground.
    Ref<Collider> second;
    /// When in the step it began, from 0 to 1.
    float time = 0;
};

/// What the contact search has looked at since it began, step by step: the work that a step's cost should follow.
struct ContactTally {
    int64_t steps = 0;
    /// Enabled colliders, summed over the steps.
    int64_t colliders = 0;
    /// Pairs on layers that meet whose search bounds the index found close.
    int64_t candidates = 0;
    /// Pairs that touched, and shapes that met the ground.
    int64_t contacts = 0;
};

/// Finds the colliders that touch, and compares them with those that touched a step before.
class ContactFinder {
public:
    /// `meets` lists under a layer's name the layers it meets.
    explicit ContactFinder(const std::map<std::string, LayerMask>& meets);

    /// Exits, then enters in the order they happened, then stays. Valid until the next call.
    const std::vector<Contact>& Find(ColliderIndex& index);
    int GroundLayer() const { return m_GroundLayer; }
    const ContactTally& Tally() const { return m_Tally; }

private:
    using Entry = ColliderIndex::Entry;

    struct Touch {
        Contact::Serials serials;
        const Entry* first;
        const Entry* second;
    };

    /// Searches the layers given for what the layer's colliders touch, and notes those that sank into the ground.
    void FindTouches(ColliderIndex& index, int layer, LayerMask searched, bool meetsTheGround);
    void CompareWithLastStep();

    int m_GroundLayer;
    std::vector<std::pair<int, int>> m_MeetingLayers;
    std::vector<Touch> m_Touches;
    /// The pairs that touch, in order of serials.
    std::vector<Contact> m_Open, m_WasOpen;
    std::vector<Contact> m_Contacts;
    ContactTally m_Tally;
};

}  // namespace qv
