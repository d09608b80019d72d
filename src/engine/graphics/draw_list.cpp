/*
 * Gathers one picture's draw calls and puts them in drawing order. After Begin, renderers either
 * Add finished meshes or append to a mesh from Stream; TrimStreams then thins the streamed ones,
 * and SortedCalls lists what is left to draw. A stream slot knows its call by index, so calls must
 * keep their positions until the next Begin. The slots' meshes outlive the picture and are
 * refilled for the next one.
 */
#include "engine/graphics/draw_list.h"

#include <tuple>

#include "engine/graphics/geometry.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/renderer.h"

namespace pluvenna {
namespace {

auto Turn(const DrawCall* call) {
  const bool blended = call->material->blend != Blend::Opaque;
  // False sorts before true, so opaque calls lead. Negating the distance reverses the blended
  // ones: 10 and 50 become -10 and -50, and the farther goes first.
  return std::tuple(blended, call->material->order, blended ? -call->distance : call->distance);
}

}  // namespace

void DrawList::Begin(const View& newView, const Lighting& newLighting, const Clearing& newClearing) {
  view = newView;
  lighting = newLighting;
  clearing = newClearing;
  volume = ViewVolume(view);
  calls.clear();
  streamsInUse = 0;
}

float DrawList::ApparentSize(const Bounds& bounds) const {
  const Vec3 size = bounds.Size();
  // With a near plane above zero, an eye at the very centre of the bounds causes no division by
  // zero.
  const float distance = std::max(glm::distance(bounds.Center(), view.position), view.nearPlane);
  return std::max({size.x, size.y, size.z}) / (2 * view.HalfHeight() * distance);
}

void DrawList::Add(DrawCall call, Vec3 place) {
  call.distance = glm::distance(place, view.position);
  calls.push_back(std::move(call));
}

Mesh& DrawList::Stream(const MaterialPtr& material, const PropertyBlock& properties, Vec3 place) {
  const PropertyBlock* overrides = properties.Empty() ? nullptr : &properties;
  for (const StreamSlot& slot : std::span(streams).first(streamsInUse)) {
    // Property blocks are matched by address, not content: two renderers with equal blocks of
    // their own still get separate calls.
    if (calls[slot.call].material == material && calls[slot.call].properties == overrides) return *slot.mesh;
  }

  if (streamsInUse == streams.size()) streams.emplace_back();
  StreamSlot& slot = streams[streamsInUse++];
  slot.mesh->vertices.clear();
  slot.mesh->indices.clear();
  slot.call = calls.size();
  Add({.mesh = slot.mesh, .material = material, .properties = overrides, .streamed = true}, place);
  return *slot.mesh;
}

void DrawList::AddTree(const Node& root) {
  for (const auto& component : root.Components()) {
    const auto* renderer = dynamic_cast<const Renderer*>(component.get());
    if (renderer && renderer->Enabled()) renderer->SubmitIfVisible(*this);
  }
  for (const auto& child : root.Children()) {
    // Asks for the child's own switch only, so that a tree under an inactive root still shows.
    if (child->ActiveSelf()) AddTree(*child);
  }
}

void DrawList::TrimStreams() {
  for (const StreamSlot& slot : std::span(streams).first(streamsInUse)) {
    const MaterialPtr& material = calls[slot.call].material;
    if (material && !material->doubleSided) DropBackFaces(*slot.mesh, view.position);
  }
}

std::vector<const DrawCall*> DrawList::SortedCalls() const {
  std::vector<const DrawCall*> sorted;
  sorted.reserve(calls.size());
  for (const DrawCall& call : calls) {
    // A stream can end up without indices, for instance when TrimStreams drops all its triangles.
    if (call.material && call.Indices().count > 0) sorted.push_back(&call);
  }
  std::ranges::stable_sort(sorted, {}, Turn);
  return sorted;
}

DrawStatistics DrawList::Statistics() const {
  DrawStatistics statistics;
  for (const DrawCall* call : SortedCalls()) {
    ++statistics.drawCalls;
    statistics.triangles += call->Indices().count / 3;
  }
  return statistics;
}

Bitmap DrawList::Render(glm::ivec2 size) const {
  if (GraphicsDevice::Instance) return GraphicsDevice::Instance->Render(*this, size);
  const Color fill = view.background;
  return Bitmap(size, Pixel(glm::round(Vec4(fill.r, fill.g, fill.b, fill.a) * 255.0f)));
}

}  // namespace pluvenna
