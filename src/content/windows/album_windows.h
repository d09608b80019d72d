// The windows in which the player collects and claims, and photo mode, in which the pictures are taken.
#pragma once

namespace pluvenna {

class GameManager;
struct Hud;
class Node;

// The achievements screen and the attendance window.
void BuildRewardWindows(Node& root, GameManager& game, const Hud& hud);

// The photo book and its detail window.
void BuildPhotoBook(Node& root, GameManager& game, const Hud& hud);

// The camera button, photo mode's panel and the camera that takes the pictures.
void BuildPhotoMode(Node& root, GameManager& game, const Hud& hud);

}  // namespace pluvenna
