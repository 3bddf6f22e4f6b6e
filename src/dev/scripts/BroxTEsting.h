#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace qv {

class Drawable;

/// The exploding barrel's timing and looks, without its damage.
class BroxTEsting final : public Component {
public:
    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;
    void OnFirstFrame() override;

    void ExplodeBarrel() { StartRoutine(TimedExplosion()); }

    Ref<Node> TrapBarrel;
    Ref<Node> Radius;
    Ref<Node> Effect;
    std::string Red;
    std::string Default;

private:
    Routine TimedExplosion();
    Ref<Drawable> Barrel() const;
};

}  // namespace qv
