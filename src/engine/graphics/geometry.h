// Small operations on meshes that the renderers share.
#pragma once

#include "engine/graphics/mesh.h"

namespace pluvenna {

// Appends a rectangle that reaches `right` and `up` from its centre and shows the whole texture, upright.
void AppendQuad(Mesh& mesh, Vec3 center, Vec3 right, Vec3 up, Color color);

// Appends `source` as `matrix` places it.
void AppendMesh(Mesh& mesh, const Mesh& source, const Mat4& matrix, Color tint);

// Leaves out the triangles that turn their back on `eye`, and those without an area.
void DropBackFaces(Mesh& mesh, Vec3 eye);

Bounds MeasureBounds(const Mesh& mesh);

// Appends the triangles of `source`, whose vertices are about to be appended.
void AppendIndices(Mesh& mesh, const Mesh& source);

// Turns normals as `matrix` turns the surface, even where it squashes or mirrors; not their length.
glm::mat3 NormalMatrix(const Mat4& matrix);

inline bool Mirrors(const Mat4& matrix) { return glm::determinant(glm::mat3(matrix)) < 0; }

}  // namespace pluvenna
