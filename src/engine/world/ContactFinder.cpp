/*
 * Turns one step's places and travels into a sorted list of contacts. Find picks the side that
 * searches for each pair of meeting layers, FindTouches gathers the touching pairs and what sank
 * into the ground, and CompareWithLastStep merges the pairs with those still open from the step
 * before. The merge needs both lists in order of serials, so the sort ahead of it must stay.
 * Touches point into the index's entries, so the index must not change until Find is done.
 */
#include "engine/world/ContactFinder.h"

#include <algorithm>
#include <array>
#include <bit>

namespace qv {
namespace {

// Times that sort exits before all enters, and stays after them.
constexpr float BEFORE_THE_STEP = -1;
constexpr float AFTER_THE_STEP = 2;

}  // namespace

// A pair is stored with its lower layer first, so layers that list each other, as (2, 5) and (5,
// 2), shrink to one pair and are searched once.
ContactFinder::ContactFinder(const std::map<std::string, LayerMask>& meets) : m_GroundLayer(Layers::IndexOf("Ground")) {
    for (const auto& [name, mask] : meets) {
        const int layer = Layers::IndexOf(name);
        for (int other = 0; other < Layers::MOST; ++other) {
            if (mask.Has(other)) m_MeetingLayers.emplace_back(std::min(layer, other), std::max(layer, other));
        }
    }
    std::ranges::sort(m_MeetingLayers);
    m_MeetingLayers.erase(std::ranges::unique(m_MeetingLayers).begin(), m_MeetingLayers.end());
}

const std::vector<Contact>& ContactFinder::Find(ColliderIndex& index) {
    m_Touches.clear();
    m_Contacts.clear();
    // Each pair of layers is searched from the one with more colliders, in the tree of the other. A layer's colliders
    // are then gone through once for all that they search: a swarm of shots is more than the nearest cache holds,
    // and it is read once a step, not once for each layer it meets.
    std::array<LayerMask, Layers::MOST> searches;
    searches.fill(LayerMask{0});
    std::array<bool, Layers::MOST> meetsTheGround{};
    for (const auto& [layer, other] : m_MeetingLayers) {
        if (layer == m_GroundLayer || other == m_GroundLayer) {
            meetsTheGround[layer == m_GroundLayer ? other : layer] = true;
        } else if (index.Entries(layer).size() >= index.Entries(other).size()) {
            // A layer that meets itself also comes here and searches its own tree.
            searches[layer].bits |= 1u << other;
        } else {
            searches[other].bits |= 1u << layer;
        }
    }
    for (int layer = 0; layer < Layers::MOST; ++layer)
        FindTouches(index, layer, searches[layer], meetsTheGround[layer]);
    std::ranges::sort(m_Touches, {}, &Touch::serials);
    ++m_Tally.steps;
    for (int layer = 0; layer < Layers::MOST; ++layer) m_Tally.colliders += std::ssize(index.Entries(layer));
    // So far it holds only the ground's.
    m_Tally.contacts += std::ssize(m_Touches) + std::ssize(m_Contacts);
    CompareWithLastStep();
    std::ranges::sort(m_Contacts, {}, [](const Contact& contact) { return std::pair(contact.time, contact.serials); });
    return m_Contacts;
}

void ContactFinder::FindTouches(ColliderIndex& index, int layer, LayerMask searched, bool meetsTheGround) {
    for (int otherLayer = 0; otherLayer < Layers::MOST; ++otherLayer) {
        // With the empty layers gone, a layer that has nothing left to search returns below before
        // its entries are read.
        if (searched.Has(otherLayer) && index.Entries(otherLayer).empty()) searched.bits &= ~(1u << otherLayer);
    }
    if (searched.bits == 0 && !meetsTheGround) return;
    for (const Entry& entry : index.Entries(layer)) {
        if (meetsTheGround && entry.hasSunk) {
            // The centre is where the step ended: at -1 after a travel of -4, a quarter of the way
            // lies below the ground, so the time is 0.75.
            const float time = entry.travel.y < 0 ? Clamp01(1 - entry.shape.center.y / entry.travel.y) : 1;
            // These never enter m_Open, so a ground contact is an enter with no stay or exit after
            // it.
            m_Contacts.push_back({.serials = {entry.serial, 0}, .first = entry.collider, .time = time});
        }
        for (uint32_t left = searched.bits; left != 0; left &= left - 1) {
            const int otherLayer = std::countr_zero(left);
            index.Search(otherLayer, entry.bounds, [&](const Entry& other) {
                // Within one layer a pair is found from both sides, and a collider finds itself;
                // this keeps each pair once.
                if (layer == otherLayer && entry.serial >= other.serial) return;
                ++m_Tally.candidates;
                if ((entry.isSolid && other.isSolid) || !b2TestOverlap(entry.bounds, other.bounds)) return;
                if (!TouchedOnTheWay(entry.shape, entry.travel - other.travel, other.shape)) return;
                if (entry.node == other.node) return;
                // Which side searches can change with the layers' sizes, so the lower serial goes
                // first to give a pair the same key in every step.
                const auto [first, second] =
                    entry.serial < other.serial ? std::pair(&entry, &other) : std::pair(&other, &entry);
                m_Touches.push_back({{first->serial, second->serial}, first, second});
            });
        }
    }
}

// Walks both sorted lists side by side. With (1, 2) and (3, 5) open and (1, 4) and (3, 5) touching
// now, (1, 2) exits, (1, 4) enters, and (3, 5) stays if its shapes still overlap. What is reported
// in this order leaves m_Open sorted for the next step.
void ContactFinder::CompareWithLastStep() {
    std::swap(m_Open, m_WasOpen);
    m_Open.clear();
    const auto report = [this](Contact contact, Contact::Kind kind, float time) {
        contact.kind = kind;
        contact.time = time;
        m_Contacts.push_back(contact);
        if (kind != Contact::Kind::EXIT) m_Open.push_back(contact);
    };

    auto old = m_WasOpen.begin();
    for (const auto& [serials, first, second] : m_Touches) {
        while (old != m_WasOpen.end() && old->serials < serials) report(*old++, Contact::Kind::EXIT, BEFORE_THE_STEP);
        if (old == m_WasOpen.end() || old->serials != serials) {
            // A pair that merely passed through each other is opened here too, and exits in the
            // next step.
            report({.serials = serials, .first = first->collider, .second = second->collider}, Contact::Kind::ENTER,
                   TimeOfTouch(first->shape, first->travel - second->travel, second->shape));
        } else if (Overlap(first->shape, second->shape)) {
            report(*old++, Contact::Kind::STAY, AFTER_THE_STEP);
        } else {
            report(*old++, Contact::Kind::EXIT, BEFORE_THE_STEP);
        }
    }
    while (old != m_WasOpen.end()) report(*old++, Contact::Kind::EXIT, BEFORE_THE_STEP);
}

}  // namespace qv
