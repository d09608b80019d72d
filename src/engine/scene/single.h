// Gives a manager its one static `Instance`, which reads as null once that manager is gone.
//
//   class AudioManager : public Component, public Single<AudioManager> {
//     void Awake() override { if (!ClaimInstance()) return; ... }
#pragma once

#include "engine/scene/node.h"

namespace pluvenna {

template <class Self>
class Single {
 public:
  static inline Self* Instance = nullptr;

 protected:
  ~Single() {
    if (holder != this) return;
    holder = nullptr;
    Instance = nullptr;
  }

  // Becomes the instance, whether or not there is one.
  void BecomeInstance() {
    holder = this;
    Instance = static_cast<Self*>(this);
  }

  // Becomes the instance if there is none. A second copy destroys its node and gets false.
  bool ClaimInstance() {
    if (!holder) BecomeInstance();
    if (holder != this) static_cast<Self*>(this)->GetNode().Destroy();
    return holder == this;
  }

 private:
  // `Instance` as a base pointer, which is all that the destructor may still look at.
  static inline const Single* holder = nullptr;
};

}  // namespace pluvenna
