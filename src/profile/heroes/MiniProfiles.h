#pragma once

namespace qv {

class Fields;

/// A hero as the leaderboard knows it.
struct MiniCharacterProfileData {
    MiniCharacterProfileData() = default;
    MiniCharacterProfileData(int hero, int level, int isUsing) : cid(hero), lv(level), us(isUsing) {}

    void Describe(Fields& fields);

    int cid = 0;
    int lv = 0;
    int us = 0;
};

/// A piece of equipment as the leaderboard knows it.
struct MiniEquipmentItemData {
    MiniEquipmentItemData() = default;
    MiniEquipmentItemData(int kind, int configID, int level, int rank, int isUsing)
        : dvt(kind), did(configID), lv(level), rk(rank), us(isUsing) {}

    void Describe(Fields& fields);

    int dvt = 0;
    int did = 0;
    int lv = 0;
    int rk = 0;
    int us = 0;
};

}  // namespace qv
