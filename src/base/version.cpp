/*
 * Both texts come from one macro, which must be a string literal to join the caption.
 */
#include "base/version.h"

namespace pluvenna {

std::string_view ApplicationVersion() { return PLUVENNA_VERSION; }

std::string VersionCaption() { return "Version " PLUVENNA_VERSION; }

}  // namespace pluvenna
