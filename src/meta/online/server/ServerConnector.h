#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/HttpMessage.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"
#include "meta/online/server/FriendRecords.h"
#include "meta/online/server/ServerRecords.h"

namespace qv {

/// The game server's only client: posts a request record as MessagePack, and hands the decoded reply to the caller's
/// callback on a later frame. A request that fails, or whose reply cannot be read, is logged and calls nobody back.
class ServerConnector final : public Component {
    using Response = TamselClient::Response;
    template <class T>
    using MultiResponse = TamselClient::MultiResponse<T>;
    template <class T>
    using SingleResponse = TamselClient::SingleResponse<T>;

public:
    using ResponseCallback = Callback<const std::optional<Response>&>;
    using PathCallback = Callback<const std::optional<Response>&, const std::string&>;
    template <class T>
    using RecordCallback = Callback<const std::optional<T>&>;
    /// A page, and the player's own rank.
    template <class T>
    using PageCallback = Callback<const std::vector<T>&, int>;

    void OnCreate() override;

    /// The handle runs until the request has been answered or has failed. While the server has asked to be written
    /// to later, a write is not sent and calls nobody back, as a failed one would.
    template <class Done, class Record>
    RoutineHandle Request(Done callback, const Record& request) {
        if (loading) return {};
        if (IsWrite<Record> && IsHoldingWrites()) return {};
        InitUrl();
        return StartRoutine(IRequest(std::move(callback), request));
    }

    /// The requests that are answered with a status: the two pushes, and sending or deleting a friend request.
    template <class Record>
    Routine IRequest(ResponseCallback callback, const Record& request) {
        return Exchange<Response>(request, [callback](const auto& reply) { OnComplete1(callback, reply); });
    }

    template <class T>
    Routine IRequest(PathCallback callback, const TamselClient::PushPlayerProfileRequest<T>& request,
                     std::string path) {
        return Exchange<Response>(request,
                                  [callback, path](const auto& reply) { OnCompleteWithPath(callback, reply, path); });
    }

    template <class T>
    Routine IRequest(RecordCallback<T> callback, const TamselClient::FetchPlayerProfileRequest& request) {
        return Exchange<SingleResponse<T>>(request, [callback](const auto& reply) { OnComplete3(callback, reply); });
    }

    /// The requests that are answered with a list: the leaderboard reads, and fetching friend requests.
    template <class T, class Record>
    Routine IRequest(PageCallback<T> callback, const Record& request) {
        return Exchange<MultiResponse<T>>(request, [callback](const auto& reply) {
            if (!reply) return;
            if constexpr (std::is_same_v<Record, TamselClient::PullRankingProfileRequest>) KeepPlayerRank(reply->rank);
            OnComplete2(callback, *reply);
        });
    }

    void InitUrl();
    void SwitchUrl();

    std::string testUrl;
    std::vector<std::string> prodUrls;
    /// With 1, a failed request is never tried again.
    int tryRequestMax = 1;

private:
    /// The two pushes: what a busy or full server asks to be sent later.
    template <class Record>
    static constexpr bool IsWrite = requires(const Record& record) { record.data; };

    bool IsHoldingWrites() const;
    /// A refusal of a busy or full server holds the writes back until the time it names, or for a minute when it
    /// names none that the game reads.
    void NoteTryLater(const HttpResponse& response);
    /// Signs the player out when the server no longer knows the session that the request went with.
    static void NoteSignInEnded(const HttpResponse& response, const std::string& session);

    /// Is given nothing for an answer without bytes.
    using Completion = std::function<void(const std::optional<Json>&)>;

    template <class Reply, class Record>
    Routine Exchange(const Record& request, std::function<void(const std::optional<Reply>&)> complete) {
        return Post(ToJson(request, DataForm::WIRE),
                    [complete = std::move(complete)](const std::optional<Json>& answer) {
                        std::optional<Reply> reply;
                        if (answer) FromJson(*answer, reply.emplace(), DataForm::WIRE);
                        if (reply) LogSuccess(reply->status);
                        complete(reply);
                    });
    }

    Routine Post(Json request, Completion complete);
    static void Complete(const std::string& bytes, const Completion& complete);

    static void OnError(const std::string& error);
    static void OnComplete1(const ResponseCallback& callback, const std::optional<Response>& reply);
    static void OnCompleteWithPath(const PathCallback& callback, const std::optional<Response>& reply,
                                   const std::string& path);

    template <class T>
    static void OnComplete2(const PageCallback<T>& callback, const MultiResponse<T>& reply) {
        LogReply("MultiResponse", reply.status);
        callback(reply.records, RankNumber(reply.rank));
    }

    template <class T>
    static void OnComplete3(const RecordCallback<T>& callback, const std::optional<SingleResponse<T>>& reply) {
        LogReply("SingleResponse", reply ? std::optional(reply->status) : std::nullopt);
        callback(reply ? reply->data : std::nullopt);
    }

    static void LogSuccess(int status);
    static void LogReply(const char* kind, std::optional<int> status);
    /// 0 for anything but a position.
    static int RankNumber(const std::string& rank);
    static void KeepPlayerRank(const std::string& rank);

    int urlIdx = 0;
    std::string url;
    bool loading = false;
    int tryRequest = 1;
    /// In seconds.
    int timeout = 5;
    /// On the unscaled clock; writes wait until it.
    double m_WritesHeldUntil = 0;
};

}  // namespace qv
