#include "match/rooms/RoomBuilder.h"

#include <chrono>
#include <utility>

#include "engine/render/models/Scenery.h"
#include "engine/world/NavMesh.h"
#include "engine/world/Navigation.h"
#include "match/rooms/kit/RoomKit.h"

namespace qv {
namespace {

/// How much scenery is merged in a part, unless its vertices reach the builder's bound first: big pieces, and models
/// met for the first time, whose meshes are made as they are merged, cost more than their number says.
constexpr size_t SCENERY_PIECES_PER_PART = 400;

}  // namespace

RoomBuilder::RoomBuilder(Template prefab, size_t verticesPerPart)
    : m_Prefab(std::move(prefab)), m_VerticesPerPart(verticesPerPart) {}

RoomBuilder::~RoomBuilder() {
    if (m_Surface.valid()) m_Surface.wait();
    if (m_Room) m_Room->DestroyNow();
}

bool RoomBuilder::BuildSome() {
    switch (m_Part) {
        case Part::NODES:
            m_Room = m_Prefab.InstantiateInactive();
            m_Part = Part::DRESSING;
            break;
        case Part::DRESSING:
            if (const auto kit = m_Room->GetComponent<RoomKit>()) kit->Dress();
            m_Sceneries = m_Room->GetComponentsInChildren<Scenery>(true);
            m_Part = Part::SCENERY;
            break;
        case Part::SCENERY:
            if (m_Merging < m_Sceneries.size() &&
                m_Sceneries[m_Merging]->MergeSome(SCENERY_PIECES_PER_PART, m_VerticesPerPart)) {
                ++m_Merging;
            }
            if (m_Merging >= m_Sceneries.size()) m_Part = Part::SURFACE;
            break;
        case Part::SURFACE:
            if (const auto surface = m_Room->GetComponent<NavSurface>()) {
                m_Surface = std::async(std::launch::async, [floor = surface->Floor(true)] { return floor.Bake(); });
                m_Part = Part::BAKING;
            } else {
                m_Part = Part::DONE;
            }
            break;
        case Part::BAKING:
            if (m_Surface.wait_for(std::chrono::seconds(0)) == std::future_status::ready) TakeSurface();
            break;
        case Part::DONE: break;
    }
    return m_Part != Part::DONE;
}

void RoomBuilder::TakeSurface() {
    m_Room->GetComponent<NavSurface>()->SetBakedAhead(m_Surface.get());
    m_Part = Part::DONE;
}

Ref<Node> RoomBuilder::Take() {
    while (m_Part != Part::BAKING && BuildSome()) {
    }
    // The surface is as it would be whenever it is finished, so the hero's arrival waits for it if need be.
    if (m_Part == Part::BAKING) TakeSurface();
    const Ref<Node> room = std::exchange(m_Room, nullptr);
    room->SetActive(true);
    return room;
}

}  // namespace qv
