/*
 * Looks up the words for a stored text id each time they are asked for, so stats, tips and
 * achievements follow the current language; GameData's texts have to be loaded first.
 */
#include "data/texts/Descriptions.h"

#include "data/GameData.h"
#include "engine/scene/Fields.h"

namespace qv {

std::string StatDescription::GetDescriptionFormat() const {
    return GameData::Instance()->GetGameTextByID(descriptionID);
}

std::string GameTip::GetGameTip() const {
    return GameData::Instance()->GetGameTextByID(id);
}

void DescriptionInfo::Init(int kind, int textID) {
    id = kind;
    desFormatTextID = textID;
}

void DescriptionInfo::Describe(Fields& fields) {
    fields("id", id);
    fields("desFormatTextID", desFormatTextID);
}

std::string DescriptionInfo::GetDesFormat() const {
    return GameData::Instance()->GetGameTextByID(desFormatTextID);
}

}  // namespace qv
