#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "profile/couriers/CourierData.h"
#include "profile/heroes/MiniProfiles.h"

namespace qv {

class Fields;

/// One player's entry on the leaderboards.
struct RankingProfile {
    /// The account's id, name and country code.
    std::string fid = "-1";
    std::string fn;
    std::string cc;
    /// Stars, VIP rank, passed level and selected hero.
    int st = 0;
    int vip = 0;
    int lv = 0;
    int sc = 0;
    /// Enemies and bosses killed.
    int ek = 0;
    int bk = 0;
    std::vector<MiniCharacterProfileData> ucpd;
    std::vector<MiniEquipmentItemData> eqi;
    /// Days left on the junior and the senior privilege card.
    int pc = 0;
    int spc = 0;
    /// The owned couriers and the equipped one.
    std::vector<CourierData> cu;
    int cce = -1;
    /// The endless high scores, heroic and normal.
    int hres = 0;
    int nres = 0;
    /// The scores that the boards are ranked by.
    std::int64_t p1 = 0, p2 = 0, p3 = 0, p4 = 0, p5 = 0, p6 = 0, p7 = 0, p8 = 0, p9 = 0, p10 = 0;

    void Describe(Fields& fields);
};

}  // namespace qv
