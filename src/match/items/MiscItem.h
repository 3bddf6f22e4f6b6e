#pragma once

#include "data/items/ItemPackage.h"
#include "match/items/IngameItem.h"

namespace qv {

class Body;

/// A package that bursts out of its dropper, falls, and vanishes if it lands where the hero cannot walk.
class MiscItem : public IngameItem {
public:
    void Describe(Fields& fields) override;
    void OnFixedUpdate() override;

    void BlowUp();
    void ResetVelocity();

    ItemPackage m_Item;

protected:
    Ref<Body> m_Rigidbody;
    bool m_IsPathChecked = false;
};

}  // namespace qv
