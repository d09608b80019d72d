// Where the game server is, what it can be asked, and the codes it answers with.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/constants.h"

namespace pluvenna {

namespace ServerData {

// The base address, set by the application before the first request.
inline std::string URL;

inline constexpr std::string_view VERSION = "version.json";
inline constexpr std::string_view MEMBER_INFO = "member_info_dev.json";
inline constexpr std::string_view GAME_PROCESS = "game_process.json";
inline constexpr std::string_view GAME_SAVE = "game_save.json";
inline constexpr std::string_view GAME_LOAD = "game_load.json";
inline constexpr std::string_view POST_REQUEST = "post_request.json";
inline constexpr std::string_view TIME = "time.json";
// Reserved: it is neither requested nor served.
inline constexpr std::string_view INTERNET_CHECK = "internet_check.json";

// The root of the cloud storage bucket.
inline constexpr std::string_view STORAGE = "storage/";

// The base address followed by `path`.
std::string Locate(std::string_view path);

// The address of an endpoint. It ends in "?", ready for its query.
std::string Address(std::string_view endpoint);

}  // namespace ServerData

// The values of `resultCode`. Every one but NONE is a failure.
namespace ServerError {
inline constexpr const char* NONE = "000";
inline constexpr const char* NOT_FOUND_ID = "001";
inline constexpr const char* USER_BAN = "002";
inline constexpr const char* NOT_FOUND_IDX = "003";
inline constexpr const char* CHEATING_DOUBT = "004";
inline constexpr const char* FORCE_UPDATE = "005";
inline constexpr const char* SERVER_OVER = "006";
}  // namespace ServerError

// A request number written as plain decimal digits, from 0 to kLargestRequestNumber.
std::optional<std::int64_t> ParseRequestNumber(std::string_view text);

// The value of `os` in every query.
inline constexpr const char* kPlatformLetter = "A";

// The `resultMsg` with which the server starts a new day of missions.
inline constexpr const char* kDailyResetMessage = "Reset achieve day data";

// The `saveTime` of a member who has never saved to the server.
inline constexpr const char* kNeverSaved = "0000-00-00 00:00:00";

}  // namespace pluvenna
