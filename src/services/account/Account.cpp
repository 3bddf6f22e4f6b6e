#include "services/account/Account.h"

#include <filesystem>

#include "engine/platform/Background.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Template.h"
#include "services/account/Credentials.h"
#include "services/account/SignInDialog.h"

namespace qv {
namespace {

std::string SessionPath() {
    return Engine::Get<Device>().DataPath("account.json");
}

}  // namespace

void Account::Session::Describe(Fields& fields) {
    fields("name", name);
    fields("token", token);
}

Account::Account() {
    try {
        const auto text = Files::Read(SessionPath());
        if (!text) return;
        FromJson(Json::Parse(*text), m_Session);
        if (!Credentials::IsWellFormedToken(m_Session.token)) throw DataError("no token");
    } catch (const std::exception&) {
        // The parser's message could quote the token.
        Log::Error("{} cannot be read: sign in again", SessionPath());
        m_Session = {};
    }
}

void Account::Init(const Action& onDone, Callback<bool> onShown) {
    m_OnShown = std::move(onShown);
    Engine::Get<Background>().Post({this, [this, onDone] {
                                        m_IsInitialized = true;
                                        onDone();
                                    }});
}

void Account::ActivateApp() {
    Log::Info("App activated");
}

void Account::LogIn(const std::vector<std::string>& /*permissions*/, Action onResult) {
    // An account holds nothing but its name, so there is no permission to ask the player for.
    m_OnLoginResult = std::move(onResult);
    if (m_Dialog) return;

    m_Dialog = Template::Require("services/SignInDialog").Instantiate();
    m_Dialog->MakePersistent();
    const Ref<SignInDialog> dialog = m_Dialog->GetComponent<SignInDialog>();
    dialog->m_OnSubmit = {this,
                          [this](const std::string& name, const std::string& passphrase) { SignIn(name, passphrase); }};
    dialog->m_OnCancel = {this, [this] { CloseDialog(); }};
    m_OnShown(false);
}

void Account::LogOut() {
    m_Session = {};
    std::error_code error;
    std::filesystem::remove(SessionPath(), error);
    if (error) Log::Error("{} could not be removed: {}", SessionPath(), error.message());
}

std::string Account::UserId() const {
    return IsLoggedIn() ? Credentials::AccountId(m_Session.token) : std::string();
}

void Account::Get(const std::string& path, const Callback<const std::optional<std::string>&>& onResult) {
    std::optional<std::string> result;
    if (IsLoggedIn() && path.substr(0, path.find('?')) == "/me") {
        const std::string& name = m_Session.name;
        const std::size_t blank = name.find(' ');
        const std::string lastName = blank == std::string::npos ? "" : name.substr(blank + 1);
        result =
            Json::MakeObject({{"id", UserId()}, {"first_name", name.substr(0, blank)}, {"last_name", lastName}}).Dump();
    }
    Engine::Get<Background>().Post({this, [onResult, result] { onResult(result); }});
}

std::string Account::PictureAddress(const std::string& userId) {
    const std::string& host = Engine::Get<Settings>().pictures;
    return host.empty() ? std::string() : fmt::format("{}/{}/picture?type=large", host, userId);
}

void Account::SignIn(const std::string& name, const std::string& passphrase) {
    // The dialog owns the answer, so that cancelling during the wait signs nobody in.
    Engine::Get<Background>().Run<std::string>(
        [name, passphrase] { return Credentials::DeriveToken(name, passphrase); },
        {m_Dialog, [this, name](std::string token) {
             m_Session = {name, std::move(token)};
             SaveSession();
             CloseDialog();
         }});
}

void Account::CloseDialog() {
    m_Dialog->Destroy();
    m_Dialog = nullptr;
    m_OnShown(true);
    Engine::Get<Background>().Post(std::exchange(m_OnLoginResult, nullptr));
}

void Account::SaveSession() const {
    if (SessionPath().empty()) return;
    try {
        Files::Replace(SessionPath(), ToJson(m_Session).Dump() + "\n");
    } catch (const std::exception& error) {
        Log::Error("The sign-in will not be remembered: {}", error.what());
    }
}

}  // namespace qv
