/*
 * Ties the fields of a leaderboard entry to their keys in the record exchanged with the server.
 */
#include "meta/online/server/RankingProfile.h"

#include "engine/scene/Fields.h"

namespace qv {

void RankingProfile::Describe(Fields& fields) {
    fields("fid", fid);
    fields("fn", fn);
    fields("cc", cc);
    fields("st", st);
    fields("vip", vip);
    fields("lv", lv);
    fields("sc", sc);
    fields("ek", ek);
    fields("bk", bk);
    fields("ucpd", ucpd);
    fields("eqi", eqi);
    fields("pc", pc);
    fields("spc", spc);
    fields("cu", cu);
    fields("cce", cce);
    fields("hres", hres);
    fields("nres", nres);
    // ScoreFieldOf in SynchronizeManager.cpp names p1 to p4 as the field to rank by, so these keys
    // must stay equal to its strings.
    fields("p1", p1);
    fields("p2", p2);
    fields("p3", p3);
    fields("p4", p4);
    fields("p5", p5);
    fields("p6", p6);
    fields("p7", p7);
    fields("p8", p8);
    fields("p9", p9);
    fields("p10", p10);
}

}  // namespace qv
