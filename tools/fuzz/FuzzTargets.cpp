#include "fuzz/FuzzTargets.h"

#include "data/GameData.h"
#include "drive/Harness.h"
#include "engine/platform/MessagePack.h"
#include "meta/online/server/RankingProfile.h"
#include "meta/online/server/ServerRecords.h"
#include "profile/ProfileManager.h"
#include "server/GameService.h"
#include "services/account/Credentials.h"

namespace qv {
namespace {

/// Input that is JSON stands for its MessagePack form, so that seeds can be read and mutations keep their shape.
std::string AsMessagePack(std::string_view input) {
    try {
        return MessagePack::Encode(Json::Parse(input));
    } catch (const DataError&) {
        return std::string(input);
    }
}

class ProfileTarget final : public FuzzTarget {
public:
    ProfileTarget() { m_Game.Start("InitScene"); }

    void Feed(std::string_view input) override {
        // The device's own text is read field by field, and only a text that is no object may be refused.
        try {
            PlayerProfile::FromSavedText(std::string(input));
        } catch (const DataError&) {  // NOLINT(bugprone-empty-catch)
        }
        if (ProfileManager::Instance()->LoadDataToPlayerProfile(std::string(input))) {
            m_Game.Step(2);
            // What was accepted must be saved in a form that is accepted again.
            PlayerProfile::FromJsonString(ProfileManager::MyProfile()->ToJsonString());
        }
        m_Game.TakeLog();
    }

private:
    Harness m_Game;
};

/// The first line names the table, and the rest is its text.
class TableTarget final : public FuzzTarget {
public:
    TableTarget() {
        for (const std::string& path : Assets::List("tables")) Add(path);
        Add("texts/EN.json");
    }

    void Feed(std::string_view input) override {
        const std::string_view name = input.substr(0, input.find('\n'));
        const Ref<Node> node = Node::Create("GameData");
        node->SetActive(false);
        const Ref<GameData> data = node->AddComponent<GameData>();
        for (const auto& [table, text] : m_Tables) {
            data->m_DataText.push_back({table, table == name ? std::string(input.substr(name.size())) : text});
        }
        node->SetActive(true);
        if (node) node->DestroyNow();
        m_Engine.Step(0);
    }

    bool Expects(std::string_view fault) const override { return fault.starts_with("The game cannot start"); }

private:
    void Add(const std::string& path) { m_Tables[std::filesystem::path(path).stem()] = Assets::ReadText(path); }

    Engine m_Engine;
    std::map<std::string, std::string> m_Tables;
};

class ReplyTarget final : public FuzzTarget {
public:
    void Feed(std::string_view input) override {
        const std::string bytes = AsMessagePack(input);
        Read<TamselClient::MultiResponse<RankingProfile>>(bytes);
        Read<TamselClient::SingleResponse<UserDataObject>>(bytes);
    }

private:
    template <class Reply>
    static void Read(const std::string& bytes) {
        try {
            Reply reply;
            FromJson(MessagePack::Decode(bytes), reply, DataForm::WIRE);
        } catch (const DataError&) {  // NOLINT(bugprone-empty-catch)
            // The connector logs this and drops the reply.
        }
    }
};

/// The id "me" stands for the account whose session comes with the request.
class RequestTarget final : public FuzzTarget {
public:
    void Feed(std::string_view input) override {
        constexpr int FIRST_SERVER_ERROR = 500;
        std::string request(input);
        if (const size_t me = request.find("\"me\""); me != std::string::npos) request.replace(me + 1, 2, m_Id);
        const GameService::Answer answer = m_Service.Handle(AsMessagePack(request), m_Session);
        if (answer.status >= FIRST_SERVER_ERROR) throw std::runtime_error("the server failed: " + answer.body);
    }

private:
    /// Signs the fuzzer in once, before the first input.
    std::string SignIn(const char* member) {
        if (m_SignIn.IsNull()) {
            const Json request = Json::MakeObject({{"type", "SIGN_IN"},
                                                   {"name", "fuzzer"},
                                                   {"proof", Credentials::DeriveToken("fuzzer", "a passphrase")}});
            m_SignIn = MessagePack::Decode(m_Service.Handle(MessagePack::Encode(request), "").body);
        }
        return m_SignIn[member].AsString();
    }

    TemporaryFolder m_Folder;
    // Every request comes from the one sender, far faster than any player's.
    GameService m_Service{m_Folder.Path(), {.newAccountsPerHour = 0, .writesPerMinute = 0, .failuresPerMinute = 0}};
    Json m_SignIn;
    const std::string m_Id = SignIn("id");
    const std::string m_Session = SignIn("session");
};

}  // namespace

std::unique_ptr<FuzzTarget> FuzzTarget::Named(std::string_view name) {
    if (name == "profile") return std::make_unique<ProfileTarget>();
    if (name == "table") return std::make_unique<TableTarget>();
    if (name == "reply") return std::make_unique<ReplyTarget>();
    if (name == "request") return std::make_unique<RequestTarget>();
    throw std::invalid_argument("there is no fuzz target " + std::string(name));
}

}  // namespace qv
