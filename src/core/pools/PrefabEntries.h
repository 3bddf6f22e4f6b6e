#pragma once

#include <string>

#include "core/kinds/CharacterType.h"
#include "engine/scene/Template.h"

namespace qv {

/// A hero's template.
struct CharacterPrefab {
    CharacterType id = CharacterType::NONE;
    Template prefab;

    void Describe(Fields& fields) {
        fields("id", id);
        fields("prefab", prefab);
    }
};

/// A template under a number.
struct PrefabByID {
    int id = 0;
    Template prefab;

    void Describe(Fields& fields) {
        fields("id", id);
        fields("prefab", prefab);
    }
};

/// The model of one weapon, as a hero holds it.
struct WeaponPrefabConfig {
    int id = 0;
    std::string prefabName;
    Template weapon;

    void Describe(Fields& fields) {
        fields("id", id);
        fields("prefabName", prefabName);
        fields("weapon", weapon);
    }
};

}  // namespace qv
