/*
 * Names the plain integers of the two leaderboard records for a `Fields`, each under the name of
 * its member.
 */
#include "profile/heroes/MiniProfiles.h"

#include "engine/scene/Fields.h"

namespace qv {

void MiniCharacterProfileData::Describe(Fields& fields) {
    fields("cid", cid);
    fields("lv", lv);
    fields("us", us);
}

void MiniEquipmentItemData::Describe(Fields& fields) {
    fields("dvt", dvt);
    fields("did", did);
    fields("lv", lv);
    fields("rk", rk);
    fields("us", us);
}

}  // namespace qv
