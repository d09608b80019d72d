/*
 * Takes over mesh renderers and submits their geometry in their place. Add queues them, and Apply
 * disables them, makes them members and calls Rebuild. StaticCombiner bakes its members into one
 * mesh per material there, and later submits only ranges of those meshes. SkinnedCombiner merely
 * extends its shape map in Rebuild and appends its members' geometry to the list's streams for
 * every picture.
 */
#include "engine/graphics/mesh_combiner.h"

#include "engine/graphics/skinned_mesh_renderer.h"

namespace pluvenna {
namespace {

// Drawing this many indices that are out of sight is cheaper than the draw call that would skip them.
constexpr std::size_t kWidestBridgedGap = 3000;

bool Holds(std::span<const Handle<MeshRenderer>> renderers, const MeshRenderer* wanted) {
  return std::ranges::find(renderers, wanted, &Handle<MeshRenderer>::Get) != renderers.end();
}

SkinnedMeshRenderer* SkinOf(std::span<const SkinnedCombiner::ShapeLink> map, int shape) {
  if (shape < 0 || shape >= std::ssize(map) || !map[shape].source) return nullptr;
  return map[shape].source->Get<SkinnedMeshRenderer>();
}

}  // namespace

void MeshCombiner::Add(std::span<Node* const> sources) {
  for (const Node* source : sources) {
    for (const auto& component : source->Components()) {
      auto* renderer = dynamic_cast<MeshRenderer*>(component.get());
      if (renderer && !Holds(members, renderer) && !Holds(waiting, renderer)) waiting.emplace_back(renderer);
    }
  }
}

void MeshCombiner::Apply() {
  for (const Handle<MeshRenderer>& renderer : std::exchange(waiting, {})) {
    if (!renderer) continue;
    // Otherwise the source would be drawn twice, by itself and by the combiner.
    renderer->SetEnabled(false);
    members.push_back(renderer);
  }
  Rebuild();
}

void StaticCombiner::Rebuild() {
  // Starts afresh, so applying again also bakes earlier members anew, where they stand by then,
  // and leaves out destroyed ones.
  batches.clear();
  for (const Handle<MeshRenderer>& member : Members()) {
    if (!member) continue;
    auto batch = std::ranges::find(batches, member->material, &Batch::material);
    if (batch == batches.end()) batch = batches.insert(batch, {member->material, std::make_shared<Mesh>()});

    const std::size_t first = batch->mesh->indices.size();
    // The second argument is an apparent size, as in SkinnedCombiner::Submit. A baked mesh serves
    // every distance, so no finite size would fit.
    member->AppendTo(*batch->mesh, kInfinity);
    batch->sections.push_back({{first, batch->mesh->indices.size() - first}, member->WorldBounds()});
  }
}

void StaticCombiner::Submit(DrawList& list) const {
  for (const Batch& batch : batches) SubmitBatch(list, batch);
}

void StaticCombiner::SubmitBatch(DrawList& list, const Batch& batch) const {
  Section run;
  const auto finishRun = [&] {
    // Has to be skipped, because a DrawCall takes a count of zero to mean the whole mesh.
    if (run.range.count == 0) return;
    list.Add({.mesh = batch.mesh,
              .material = batch.material,
              .properties = &properties,
              .tint = tint,
              .range = run.range},
             run.bounds.Center());
  };

  for (const Section& section : batch.sections) {
    if (!list.Sees(section.bounds)) continue;
    // Sections lie in the mesh in ascending order, so the difference cannot wrap. If a run ends at
    // 600 and the next visible section starts at 3000, the gap of 2400 is drawn along with them;
    // one starting at 4000 begins a new call.
    if (run.range.count > 0 && section.range.first - run.range.End() <= kWidestBridgedGap) {
      // The bounds remain those of the run's first section, whose centre gives the call its place
      // in the order.
      run.range.count = section.range.End() - run.range.first;
    } else {
      finishRun();
      run = section;
    }
  }
  finishRun();
}

float SkinnedCombiner::BlendShapeWeight(int shape) const {
  const SkinnedMeshRenderer* skin = SkinOf(shapeMap, shape);
  return skin ? skin->BlendShapeWeight(shapeMap[shape].sourceIndex) : 0;
}

void SkinnedCombiner::SetBlendShapeWeight(int shape, float weight) {
  SkinnedMeshRenderer* skin = SkinOf(shapeMap, shape);
  if (skin) skin->SetBlendShapeWeight(shapeMap[shape].sourceIndex, weight);
}

void SkinnedCombiner::Rebuild() {
  // Only members new since the last Rebuild are mapped, which keeps old indices valid: if the
  // first ones brought 3 shapes, the next shape gets index 3.
  for (const Handle<MeshRenderer>& member : Members().subspan(membersMapped)) {
    const auto* skin = dynamic_cast<const SkinnedMeshRenderer*>(member.Get());
    for (int shape = 0; skin && shape < skin->BlendShapeCount(); ++shape) {
      shapeMap.push_back({&skin->GetNode(), shape, static_cast<int>(shapeMap.size())});
    }
  }
  membersMapped = Members().size();
}

void SkinnedCombiner::Submit(DrawList& list) const {
  const Vec3 place = GetNode().TransformPoint(localBounds.Center());
  for (const Handle<MeshRenderer>& member : Members()) {
    // Members are all switched off as renderers, so their nodes and tints decide whether they
    // show.
    if (!member || !member->GetNode().ActiveInHierarchy() || member->tint.a <= 0) continue;
    const Bounds bounds = member->WorldBounds();
    if (!list.Sees(bounds)) continue;
    // Stream merges by the block's address, so members without properties of their own share the
    // combiner's block and, for one material, one draw call.
    const PropertyBlock& overrides = member->properties.Empty() ? properties : member->properties;
    member->AppendTo(list.Stream(member->material, overrides, place), list.ApparentSize(bounds));
  }
}

}  // namespace pluvenna
