// Finds the files under assets/, which lie beside the program or in its installed data folder.
#pragma once

#include <filesystem>
#include <string>

namespace pluvenna {

// A path that is already absolute stays as it is.
std::filesystem::path AssetPath(const std::filesystem::path& relative);

// The whole file. Throws a UserError that names it when it cannot be read.
std::string ReadAsset(const std::filesystem::path& relative);

// Throws the same error for the first of the files that the game was built with that is missing. Most are
// read only when first drawn, which is too late to tell the player.
void RequireAssets();

}  // namespace pluvenna
