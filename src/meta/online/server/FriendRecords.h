/*
 * Holds the records of the friends protocol: the friendship request itself, the messages that
 * send, answer, list and delete such requests, and the reply to a listing. Describe ties a
 * record's fields to the keys under which they are written and read, and a message names its kind
 * in `type`. Friend stands apart as a plain list entry without a Describe.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Fields.h"
#include "meta/online/server/ServerRecords.h"

namespace qv {

/// A request for friendship, from the player `fId` to the player `tId`.
struct FriendRequest {
    std::string reqId;
    std::string fId;
    std::string fName;
    std::string tId;
    std::string tName;
    int stt = 0;
    std::int64_t time = 0;

    // The strings are the keys of the transmitted record, so renaming a member is harmless while
    // changing a string breaks the exchange with the server.
    void Describe(Fields& fields) {
        fields("reqId", reqId);
        fields("fId", fId);
        fields("fName", fName);
        fields("tId", tId);
        fields("tName", tName);
        fields("stt", stt);
        fields("time", time);
    }
};

/// An entry of a friends list.
class Friend {
public:
    std::string id;
    std::string name;
    int level = 0;
    std::string pic_url;

    bool IsFake() const { return isFake; }
    void SetIsFake(bool fake) { isFake = fake; }
    int FakeScore() const { return m_FakeScore; }
    void SetFakeScore(int score) { m_FakeScore = score; }

private:
    // An entry counts as real until SetIsFake is called. The score is stored independently of the
    // flag.
    bool isFake = false;
    int m_FakeScore = 10000;
};

// The protocol's requests about friends. The game sends none of them.
namespace TamselClient {

// The payload is called `req`, not `data`, so ServerConnector does not class this as a write and
// would not hold it back for a busy server.
struct SendFriendReqRequest {
    // The initialiser sets the kind, so a caller fills in just the other fields. ServerConnector
    // also reads the `type` key for its retry log line.
    RequestType type = RequestType::SEND_FRIEND_REQUEST;
    FriendRequest req;

    void Describe(Fields& fields) {
        fields("type", type);
        fields("req", req);
    }
};

struct AnswerFriendReqRequest {
    RequestType type = RequestType::ANSWER_FRIEND_REQUEST;
    std::string reqId;
    int stt = 0;

    void Describe(Fields& fields) {
        fields("type", type);
        fields("reqId", reqId);
        fields("stt", stt);
    }
};

// Selects by tId, the receiving player, so it lists the requests that came in.
struct FetchFriendReqRequest {
    RequestType type = RequestType::FETCH_FRIEND_REQUEST;
    std::string tId;
    int skip = 0;
    int limit = 0;

    void Describe(Fields& fields) {
        fields("type", type);
        fields("tId", tId);
        fields("skip", skip);
        fields("limit", limit);
    }
};

// The counterpart for requests sent out: it selects by fId, the sending player.
struct FetchSentFriendReqRequest {
    RequestType type = RequestType::FETCH_SENT_FRIEND_REQUEST;
    std::string fId;
    int skip = 0;
    int limit = 0;

    void Describe(Fields& fields) {
        fields("type", type);
        fields("fId", fId);
        fields("skip", skip);
        fields("limit", limit);
    }
};

struct DeleteFriendReqRequest {
    RequestType type = RequestType::DELETE_FRIEND_REQUEST;
    std::string reqId;

    void Describe(Fields& fields) {
        fields("type", type);
        fields("reqId", reqId);
    }
};

// Has a count but no rank, whereas the connector's list overload decodes into MultiResponse and
// uses its rank.
struct FetchFriendReqResponse {
    std::vector<FriendRequest> records;
    int count = 0;
    int status = 0;

    void Describe(Fields& fields) {
        fields("records", records);
        fields("count", count);
        fields("status", status);
    }
};

}  // namespace TamselClient

}  // namespace qv
