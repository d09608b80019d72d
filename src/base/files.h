// Whole files, read and written in one go.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace pluvenna {

// The file's bytes, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Creates missing folders and replaces the file in one step: whenever the process dies, the file holds all of
// the old bytes or all of the new ones. Only its owner may read it. Throws a std::system_error on failure.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// Creates the folder, for its owner only, unless it exists. Returns what went wrong, if anything did.
std::error_code CreatePrivateFolder(const std::filesystem::path& folder);

}  // namespace pluvenna
