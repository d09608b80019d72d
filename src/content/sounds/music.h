// The game's two tunes, each a seamless loop.
#pragma once

#include "engine/audio/audio_clip.h"

namespace pluvenna {

AudioClipPtr IslandMusic();
AudioClipPtr TitleMusic();

}  // namespace pluvenna
