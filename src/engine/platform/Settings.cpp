/*
 * Reads the settings from a JSON file over the defaults that the struct starts with. Describe
 * pairs each member with its key in the file, so changing a key there cuts off existing files'
 * entries.
 */
#include "engine/platform/Settings.h"

#include "engine/platform/Files.h"
#include "engine/scene/Fields.h"

namespace qv {

void Settings::Describe(Fields& fields) {
    fields("developer", developer);
    fields("server", server);
    fields("serverCertificate", serverCertificate);
    fields("clock", clock);
    fields("country", country);
    fields("pictures", pictures);
    fields("storePage", storePage);
    fields("communityPage", communityPage);
    fields("advertKey", advertKey);
    fields("adverts", adverts);
}

Settings Settings::Load(const std::string& path) {
    Settings settings;
    try {
        // Without any text the defaults stand.
        if (const auto text = Files::Read(path)) FromJson(Json::Parse(*text), settings);
    } catch (const DataError& error) {
        throw error.InFile(path);
    }
    return settings;
}

}  // namespace qv
