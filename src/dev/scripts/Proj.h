#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace qv {

class Body;

/// A lobbed shell that bursts on the first thing it meets; a launcher fires a barrage of three.
class Proj final : public Component {
public:
    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;
    void OnFirstFrame() override;
    void OnTriggerEnter(Collider& other) override;

    void FireGrenade();

    Ref<Body> MyRB;
    float Speed = 0;
    Vec3 RandomSpread{0};
    Template m_ImpactPrefab;
    Template Barrage;

private:
    bool m_HasHit = false;
};

}  // namespace qv
