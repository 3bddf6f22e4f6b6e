#pragma once

#include "core/managers/SingleInstance.h"

namespace qv {

/// The root under which the managers outlive every scene. A second one goes at once, before its children are created.
class Managers final : public Component, public SingleInstance<Managers> {
public:
    void OnCreate() override { ClaimInstance(); }
};

/// Marks the node under which interface tools go.
class GUIToolManager final : public Component {};

/// Marks the node under which other tools go.
class ToolManager final : public Component {};

}  // namespace qv
