#pragma once

/// The statuses that the server answers with, and that the game looks for in its answers.
namespace qv::HttpStatus {

inline constexpr int OK = 200;
inline constexpr int BAD_REQUEST = 400;
inline constexpr int UNAUTHORIZED = 401;
inline constexpr int FORBIDDEN = 403;
inline constexpr int NOT_FOUND = 404;
inline constexpr int TOO_LARGE = 413;
inline constexpr int UNSUPPORTED_TYPE = 415;
inline constexpr int TOO_MANY_REQUESTS = 429;
inline constexpr int INTERNAL_ERROR = 500;
inline constexpr int UNAVAILABLE = 503;

}  // namespace qv::HttpStatus
