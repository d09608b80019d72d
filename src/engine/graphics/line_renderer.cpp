/*
 * Streams two vertices for each point, pushed apart at right angles to both the line of sight and
 * the ribbon's heading, and joins each pair to the next with two triangles.
 */
#include "engine/graphics/line_renderer.h"

#include "engine/graphics/draw_list.h"

namespace pluvenna {

void LineRenderer::Submit(DrawList& list) const {
  // With no points the subtraction below would wrap around, and with one it would give a divisor
  // of zero.
  if (positions.size() < 2) return;
  const std::size_t last = positions.size() - 1;
  Mesh& mesh = list.Stream(material, properties, positions[last / 2]);

  for (std::size_t i = 0; i <= last; ++i) {
    const float along = static_cast<float>(i) / last;
    const Vec3 heading = positions[std::min(i + 1, last)] - positions[i > 0 ? i - 1 : 0];
    const Vec3 sight = positions[i] - list.GetView().position;
    const Vec3 side = Normalized(glm::cross(sight, heading)) * (Lerp(startWidth, endWidth, along) / 2);

    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    mesh.vertices.push_back({.position = positions[i] - side, .color = tint, .uv = {along, 1}});
    mesh.vertices.push_back({.position = positions[i] + side, .color = tint, .uv = {along, 0}});
    if (i == last) break;
    // Corners 2 and 3 are the vertices that the next point will add, hence the break at the last.
    for (const std::uint32_t corner : {0, 1, 3, 0, 3, 2}) mesh.indices.push_back(first + corner);
  }
}

}  // namespace pluvenna
