// The island's light as something to animate. The magic tree and the skills' effects share it.
#pragma once

namespace pluvenna {

class Animation;
class Node;

// The clip player on the scene's lighting, both added if the scene has none yet. It has the clips
// "ShootingEffectLightShow" and "ShootingEffectLightHide", which dim the sun and bring it back.
Animation& GlobalLightAnimation(Node& root);

}  // namespace pluvenna
