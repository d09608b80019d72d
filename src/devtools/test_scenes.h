// The scenes of pluvenna-devtools.
#pragma once

namespace pluvenna {

class Engine;

// Adds the test scenes to the engine's, and loads the first. Each has buttons that lead to the others.
void OpenTestScenes(Engine& engine);

}  // namespace pluvenna
