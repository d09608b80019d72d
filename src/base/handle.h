// References that go empty instead of dangling. Main thread only.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace pluvenna {

// Base of everything that a Handle can refer to, and so of everything that can own a callback.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

 protected:
  ~Tracked() = default;

  // Empties every handle ahead of the destructor.
  void Expire() { life.reset(); }

 private:
  template <class>
  friend class Handle;

  std::shared_ptr<const void> life = std::make_shared<char>();
};

// A pointer to a Tracked object that reads as null once the object is gone. It owns nothing.
// T may be incomplete wherever the handle is only declared, tested or copied.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object) : object(object) {
    if (object) life = static_cast<const Tracked*>(object)->life;
  }

  T* Get() const { return life.expired() ? nullptr : object; }
  operator T*() const { return Get(); }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }

 private:
  T* object = nullptr;
  std::weak_ptr<const void> life;
};

// Wraps `callback` so that it does nothing once `owner` is gone. Every completion that can outlive its
// requester goes through here.
template <class Callback>
auto Owned(const Tracked& owner, Callback callback) {
  return [ owner = Handle<const Tracked>(&owner), callback = std::move(callback) ]<class... Args>(
      Args && ... args) mutable requires std::invocable<Callback&, Args...> {
    if (owner) std::invoke(callback, std::forward<Args>(args)...);
  };
}

}  // namespace pluvenna
