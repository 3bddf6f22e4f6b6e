/*
 * Runs a barrel through an explosion and back: a warning phase with the radius shown and the Red
 * shader on, a blast phase with the effect in place of the barrel, then the barrel again with the
 * shader it began with.
 */
#include "dev/scripts/BroxTEsting.h"

#include "engine/render/Drawable.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

namespace qv {
namespace {

constexpr float FUSE = 3;
constexpr float BLAST = 2;

}  // namespace

REGISTER_COMPONENT(BroxTEsting);

void BroxTEsting::Describe(Fields& fields) {
    fields("TrapBarrel", TrapBarrel);
    fields("Radius", Radius);
    fields("Effect", Effect);
    fields("Red", Red);
    fields("Default", Default);
}

void BroxTEsting::Expose(Operations& operations) {
    operations("ExplodeBarrel", [this] { ExplodeBarrel(); });
}

void BroxTEsting::OnFirstFrame() {
    // Taken before TimedExplosion swaps in Red, and replaces whatever Default held.
    Default = Barrel()->GetMaterial().shader;
}

// The two waits add up to 3 + 2 = 5 seconds.
Routine BroxTEsting::TimedExplosion() {
    Radius->SetActive(true);
    Barrel()->GetMaterial().shader = Red;
    co_await Seconds(FUSE);
    Effect->SetActive(true);
    TrapBarrel->SetActive(false);
    Radius->SetActive(false);
    co_await Seconds(BLAST);
    TrapBarrel->SetActive(true);
    Effect->SetActive(false);
    Barrel()->GetMaterial().shader = Default;
}

Ref<Drawable> BroxTEsting::Barrel() const {
    return TrapBarrel->GetComponentInChildren<Drawable>(true);
}

}  // namespace qv
