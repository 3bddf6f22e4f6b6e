/*
 * Fills a label from the game's text table by number, once at creation and again on each
 * UPDATE_TEXT event. Two template shorthands set up the component with its id, one of them in
 * capitals.
 */
#include "ui/shell/widgets/UIGameText.h"

#include "core/events/EventManager.h"
#include "data/GameData.h"
#include "engine/render/flat/Unicode.h"
#include "engine/scene/Template.h"
#include "engine/ui/Label.h"

namespace qv {
namespace {

const Shorthand SAY("say", [](const Json& id, Json& node) { node.Slot("UIGameText").Set("id", id); });
const Shorthand SHOUT("shout", [](const Json& id, Json& node) {
    node.Slot("UIGameText").Set("id", id).Set("IsUppercase", true);
});

}  // namespace

REGISTER_COMPONENT(UIGameText);

void UIGameText::Describe(Fields& fields) {
    fields("id", id);
    fields("IsUppercase", IsUppercase);
    fields("m_JapanFixedText", m_JapanFixedText);
    fields("IsJapanFixed", IsJapanFixed);
}

void UIGameText::OnCreate() {
    m_LabelText = GetComponent<Label>();
    UpdateText();
    EventManager::StartListening(Event::UPDATE_TEXT, this, &UIGameText::UpdateText);
}

void UIGameText::UpdateText() {
    const Ref<GameData> data = GameData::Instance();
    // Without game data the label keeps what it shows until the next event.
    if (!data) return;
    const bool showsPicture = IsJapanFixed && m_JapanFixedText && GameData::GetCurrentLanguage() == LANGUAGE_ID::JA;
    // Switched off as well as on, so that a change away from Japanese takes the picture away.
    if (m_JapanFixedText) m_JapanFixedText->SetActive(showsPicture);
    if (showsPicture) {
        // Emptied, or the words would show together with the picture.
        m_LabelText->SetText("");
    } else if (id != 0) {
        const std::string text = data->GetGameTextByID(id);
        m_LabelText->SetText(IsUppercase ? ToCapitals(text) : text);
    }
}

}  // namespace qv
