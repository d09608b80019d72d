#include "world/objects/rotate_object.h"

#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace pluvenna {

void RotateObject::Awake() { m_Time = Time::Now(); }

void RotateObject::Update() {
  if (Time::Now() < m_Time + m_delay) return;
  RotateMulti = Lerp(RotateMulti, RotateOffset, Time::Delta());
  // Normalised, or hours of small turns would add up to a stretch.
  GetNode().SetLocalRotation(glm::normalize(GetNode().LocalRotation() * Euler(RotateMulti)));
}

}  // namespace pluvenna
