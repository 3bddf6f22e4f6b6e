/*
 * Collects a name and a passphrase, checks them locally and hands them to the listener of
 * m_OnSubmit. Submit turns the sign-in button off before it reports, and ShowRefusal turns it on
 * again for another try. Both tell the player how things stand through ShowStatus. The dialog
 * itself neither contacts a server nor closes; that is left to the listeners of its two callbacks.
 */
#include "services/account/SignInDialog.h"

#include <algorithm>
#include <sstream>

#include "engine/platform/Input.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextField.h"
#include "services/account/Credentials.h"

namespace qv {
namespace {

/// Names are public, so the passphrase alone keeps others out of an account.
constexpr int SHORTEST_PASSPHRASE = 8;

/// Stray blanks cannot be seen, and would make another account.
std::string WithSingleBlanks(const std::string& text) {
    // Reading word by word drops blanks at both ends and shrinks each run between words to one: "
    // Ann   Lee " becomes "Ann Lee". Text of nothing but blanks becomes empty, which Submit
    // refuses.
    std::istringstream words(text);
    std::string tidy;
    for (std::string word; words >> word;) tidy += (tidy.empty() ? "" : " ") + word;
    return tidy;
}

auto CharacterCount(const std::string& utf8) {
    // Skips UTF-8 continuation bytes, whose top two bits are 10, so a letter of several bytes
    // counts once: "é" is 0xC3 0xA9, and only 0xC3 is counted.
    return std::ranges::count_if(utf8, [](unsigned char byte) { return (byte & 0xc0) != 0x80; });
}

}  // namespace

REGISTER_COMPONENT(SignInDialog);

void SignInDialog::Describe(Fields& fields) {
    fields("m_Name", m_Name);
    fields("m_Passphrase", m_Passphrase);
    fields("m_NeedsName", m_NeedsName);
    fields("m_NeedsPassphrase", m_NeedsPassphrase);
    fields("m_WeakPassphrase", m_WeakPassphrase);
    fields("m_WrongPassphrase", m_WrongPassphrase);
    fields("m_TooManyTries", m_TooManyTries);
    fields("m_NoServer", m_NoServer);
    fields("m_Working", m_Working);
    fields("m_ButtonSignIn", m_ButtonSignIn);
    fields("m_ButtonCancel", m_ButtonCancel);
}

void SignInDialog::OnCreate() {
    Engine::Get<Input>().ReserveKeys(this);
    m_ButtonSignIn->m_OnClick.Add(this, [this] { Submit(); });
    m_ButtonCancel->m_OnClick.Add(this, [this] { m_OnCancel(); });
}

void SignInDialog::OnUpdate() {
    const Input& input = Engine::Get<Input>();
    if (input.WasKeyStruck("Escape")) return m_OnCancel();
    if (input.WasKeyStruck("Return")) m_ButtonSignIn->Click();
}

void SignInDialog::Submit() {
    const std::string name = WithSingleBlanks(m_Name->Text());
    if (name.empty()) return ShowStatus(m_NeedsName);
    // Taken exactly as typed: unlike in the name, blanks here count and are kept.
    const std::string& passphrase = m_Passphrase->Text();
    if (CharacterCount(passphrase) < SHORTEST_PASSPHRASE) return ShowStatus(m_NeedsPassphrase);
    // An account made before passphrases were judged may still be signed in to with its own.
    m_IsWeak = Credentials::IsEasilyGuessed(passphrase, name);
    // The button and the status change before the report, so that a listener which answers at once
    // through ShowRefusal has the last word.
    m_ButtonSignIn->SetInteractable(false);
    ShowStatus(m_Working);
    m_OnSubmit(name, passphrase, !m_IsWeak);
}

void SignInDialog::ShowRefusal(Refusal refusal) {
    m_ButtonSignIn->SetInteractable(true);
    switch (refusal) {
        // m_IsWeak belongs to the passphrase last submitted, even if the field has been edited
        // since. Submit allowed no new account for a weak one, so the player is told of the
        // weakness instead of a mismatch.
        case Refusal::WRONG_PASSPHRASE: return ShowStatus(m_IsWeak ? m_WeakPassphrase : m_WrongPassphrase);
        case Refusal::TOO_MANY_TRIES: return ShowStatus(m_TooManyTries);
        case Refusal::NO_SERVER: return ShowStatus(m_NoServer);
    }
}

void SignInDialog::ShowStatus(Ref<Node> status) {
    // Touches every child of the shared parent, so that parent must hold nothing but status nodes:
    // anything else placed there would be hidden.
    for (const Ref<Node>& each : status->Parent()->Children()) each->SetActive(each == status);
}

}  // namespace qv
