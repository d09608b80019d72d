// A timeline written as a coroutine. Component::StartRoutine runs one. Inside it:
//
//   co_await NextFrame();  co_await Seconds(1.5f);  co_await EndOfFrame();  co_await AnotherRoutine();
//
// A routine outlives the call that made it, so it takes its parameters by value (or refers to things that
// live as long as its owner) and is never a capturing lambda.
#pragma once

#include <coroutine>
#include <utility>

namespace pluvenna {

// What a suspended routine waits for.
struct Wait {
  float seconds = 0;
  bool endOfFrame = false;

  bool await_ready() const { return false; }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> frame) const {
    frame.promise().Suspend(frame, *this);
  }
  void await_resume() const {}
};

inline Wait NextFrame() { return {}; }
inline Wait Seconds(float seconds) { return {.seconds = seconds}; }

// After this frame has been drawn.
inline Wait EndOfFrame() { return {.endOfFrame = true}; }

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    // A routine that another awaits reports its waits to the outermost one, which is the one scheduled.
    promise_type* outermost = this;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::coroutine_handle<> suspended = Frame::from_promise(*this);
    Wait wait;

    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Frame frame) const noexcept { return frame.promise().caller; }
    };

    void Suspend(std::coroutine_handle<> frame, Wait until) {
      outermost->suspended = frame;
      outermost->wait = until;
    }

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() const { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() const { throw; }
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(frame, other.frame);
    return *this;
  }
  ~Routine() {
    if (frame) frame.destroy();
  }

  bool Done() const { return !frame || frame.done(); }

  // Runs to the next wait, which it returns, or to the end.
  Wait Step() {
    frame.promise().suspended.resume();
    return frame.promise().wait;
  }

  bool await_ready() const { return Done(); }
  std::coroutine_handle<> await_suspend(Frame caller) const {
    frame.promise().caller = caller;
    frame.promise().outermost = caller.promise().outermost;
    return frame;
  }
  void await_resume() const {}

 private:
  explicit Routine(Frame frame) : frame(frame) {}

  Frame frame;
};

}  // namespace pluvenna
