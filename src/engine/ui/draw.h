// Turns every canvas into quads for the device.
#pragma once

namespace pluvenna {

class Atlas;
class GraphicsDevice;
struct QuadBatch;

// Fills the empty `batch`. A sprite that is painted by code may ask `device` to render during the call.
void DrawInterface(QuadBatch& batch, Atlas& atlas, float pixelsPerUnit, GraphicsDevice& device);

}  // namespace pluvenna
