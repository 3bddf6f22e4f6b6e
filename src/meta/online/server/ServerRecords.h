#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Fields.h"

namespace qv {

/// A profile's backup: its account, its JSON text and the time played.
struct UserDataObject {
    std::string id;
    std::string data;
    float playTime = 0;

    void Describe(Fields& fields) {
        fields("id", id);
        fields("data", data);
        fields("playTime", playTime);
    }
};

// The requests to the game server and its replies. Members travel in the order in which they are described.
namespace TamselClient {

/// The server answers the last four.
enum class RequestType {
    SAVE_GAME = 2,
    LOAD_GAME = 3,
    PUSH_LEADERBOARD = 4,
    READ_LEADERBOARD = 5,
    PUSH_PVP_LEADERBOARD = 6,
    READ_PVP_LEADERBOARD = 7,
    PUSH_ARENA_LEADERBOARD = 8,
    READ_ARENA_LEADERBOARD = 9,
    PUSH_VOREK_LEADERBOARD = 10,
    READ_VOREK_LEADERBOARD = 11,
    SEND_FRIEND_REQUEST = 12,
    ANSWER_FRIEND_REQUEST = 13,
    FETCH_FRIEND_REQUEST = 14,
    FETCH_SENT_FRIEND_REQUEST = 15,
    DELETE_FRIEND_REQUEST = 16,
    SAVE_GAME2 = 17,
    LOAD_GAME2 = 18,
    PUSH_LEADERBOARD2 = 19,
    READ_LEADERBOARD2 = 20,
};

enum class DeviceType { WINDOW = 0, ANDROID = 1, IOS = 2, FACEBOOK = 3 };

/// Asks for an account's backup.
struct FetchPlayerProfileRequest {
    RequestType type = RequestType::LOAD_GAME2;
    DeviceType deviceType = DeviceType::ANDROID;
    std::string id;

    void Describe(Fields& fields) {
        fields("type", type);
        fields("deviceType", deviceType);
        fields("id", id);
    }
};

/// Replaces an account's backup.
template <class T>
struct PushPlayerProfileRequest {
    RequestType type = RequestType::SAVE_GAME2;
    T data;
    DeviceType deviceType = DeviceType::ANDROID;

    void Describe(Fields& fields) {
        fields("type", type);
        fields("data", data);
        fields("deviceType", deviceType);
    }
};

/// Asks for the best `size` entries by the score `field`, of the world or of the country `cc`, and the rank of `id`.
struct PullRankingProfileRequest {
    RequestType type = RequestType::READ_LEADERBOARD2;
    std::string id;
    int size = 0;
    std::string cc;
    std::string field;
    bool global = false;

    void Describe(Fields& fields) {
        fields("type", type);
        fields("id", id);
        fields("size", size);
        fields("cc", cc);
        fields("field", field);
        fields("global", global);
    }
};

/// Replaces an account's leaderboard entry.
template <class T>
struct PushRankingProfileRequest {
    RequestType type = RequestType::PUSH_LEADERBOARD2;
    T data;

    void Describe(Fields& fields) {
        fields("type", type);
        fields("data", data);
    }
};

/// The leaderboard read of before there were several score fields.
struct GetRankingDataRequest {
    RequestType type = RequestType::READ_LEADERBOARD;
    std::string id;
    int size = 0;
    std::string cc;

    void Describe(Fields& fields) {
        fields("type", type);
        fields("id", id);
        fields("size", size);
        fields("cc", cc);
    }
};

/// The result of a push; 0 is success.
struct Response {
    int status = 0;

    void Describe(Fields& fields) { fields("status", status); }
};

/// A leaderboard page, and the asking player's own position.
template <class T>
struct MultiResponse {
    std::vector<T> records;
    int status = 0;
    std::string rank;

    void Describe(Fields& fields) {
        fields("records", records);
        fields("status", status);
        fields("rank", rank);
    }
};

/// One stored record, or none.
template <class T>
struct SingleResponse {
    std::optional<T> data;
    int status = 0;

    void Describe(Fields& fields) {
        fields("data", data);
        fields("status", status);
    }
};

}  // namespace TamselClient

}  // namespace qv
