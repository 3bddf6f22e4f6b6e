#pragma once

#include "engine/scene/Routine.h"

/// Shared waits for routines: `co_await Yielders::Get(0.5f)`. Each lasts for the whole run.
namespace qv::Yielders {

/// The one wait for exactly this many scaled seconds.
const Wait& Get(float seconds);
const Wait& EndOfFrame();
const Wait& FixedUpdate();
const Wait& ExplosionStep();

}  // namespace qv::Yielders
