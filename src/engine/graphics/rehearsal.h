// A shader is compiled, and a texture uploaded, when it is first drawn with, and that frame stumbles. A
// rehearsal has it happen earlier, while nobody is watching closely.
#pragma once

namespace pluvenna {

class Node;

// Has the graphics device, if there is one, try out every material on `root` and below it, active or not, in
// a picture without a clearing and then all of them in one with.
void RehearseMaterials(const Node& root);

}  // namespace pluvenna
