/*
 * Parses the deployment asset once and shares the result, with a JSON error rethrown as a user
 * error that names the file.
 */
#include "services/deployment.h"

#include <fmt/format.h>

#include "base/assets.h"
#include "base/json_codec.h"
#include "base/user_error.h"

namespace pluvenna {
namespace {

constexpr const char* kFile = "deployment.json";

Deployment Load() {
  try {
    return FromJson<Deployment>(ReadAsset(kFile), JsonAuthor::Designer);
  } catch (const JsonError& error) {
    throw UserError(fmt::format("Mend {}: {}.", AssetPath(kFile).string(), error.what()));
  }
}

}  // namespace

const Deployment& DeploymentSettings() {
  // When Load throws, nothing is kept and the next call tries again.
  static const Deployment settings = Load();
  return settings;
}

}  // namespace pluvenna
