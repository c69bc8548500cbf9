#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

class Component;

/// How a running sequence is waiting.
enum class WaitKind { None, GameSeconds, RealSeconds, FixedStep, Frame, Until };

/// Book-keeping of one started sequence (shared by the chain of nested sequences it awaits).
struct SequenceTask {
  uint64_t id = 0;
  Component* owner = nullptr;
  std::coroutine_handle<> top;     // the started sequence (owns the nested ones)
  std::coroutine_handle<> resume;  // innermost coroutine to resume
  int64_t parkedFrame = 0;         // frame in which it began waiting
  WaitKind wait = WaitKind::None;
  double until = 0;                // wake time for the seconds waits
  std::function<bool()> predicate; // for WaitUntil
  bool done = false;
  bool stopped = false;
  bool running = false;
};

/// A cooperative timed sequence: a member function returning `Sequence` that `co_await`s the
/// waits below (or another Sequence, which runs to its end first). Start it with
/// `Component::StartSequence`; it runs at once up to its first wait, and resumes on the main
/// thread in the frame phase of its wait. It stops when its object is deactivated or destroyed.
class Sequence {
 public:
  struct promise_type {
    std::shared_ptr<SequenceTask> task;
    std::coroutine_handle<> continuation;

    Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
        auto& p = h.promise();
        if (p.continuation) {
          if (p.task) p.task->resume = p.continuation;
          return p.continuation;
        }
        if (p.task) p.task->done = true;
        return std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Sequence() = default;
  explicit Sequence(Handle h) : handle_(h) {}
  Sequence(Sequence&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
  Sequence& operator=(Sequence&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = o.handle_;
      o.handle_ = {};
    }
    return *this;
  }
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence() {
    if (handle_) handle_.destroy();
  }

  Handle handle() const { return handle_; }
  Handle Release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }

  // Awaiting a sequence from inside another runs it to completion first.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept {
    auto& p = handle_.promise();
    p.continuation = parent;
    p.task = parent.promise().task;
    if (p.task) p.task->resume = handle_;
    return handle_;
  }
  void await_resume() noexcept {}

 private:
  Handle handle_;
};

/// Identifies a started sequence for `Component::StopSequence`.
struct SequenceHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

namespace detail {
struct WaitBase {
  bool await_ready() const noexcept { return false; }
  void await_resume() const noexcept {}
};
}  // namespace detail

/// Waits this many seconds of game (scaled) time; resumes after the frame's Update.
struct WaitSeconds : detail::WaitBase {
  float seconds;
  explicit WaitSeconds(float s) : seconds(s) {}
  void await_suspend(Sequence::Handle h) const;
};

/// Waits this many seconds of real (unscaled) time; goes on while the time scale is 0.
struct WaitRealSeconds : detail::WaitBase {
  float seconds;
  explicit WaitRealSeconds(float s) : seconds(s) {}
  void await_suspend(Sequence::Handle h) const;
};

/// Waits for the end of the next physics step (after its contact hooks).
struct WaitFixedStep : detail::WaitBase {
  void await_suspend(Sequence::Handle h) const;
};

/// Waits for the next frame (resumes after that frame's Update).
struct WaitFrame : detail::WaitBase {
  void await_suspend(Sequence::Handle h) const;
};

/// Waits until the predicate holds, checked once a frame after Update.
struct WaitUntil : detail::WaitBase {
  std::function<bool()> predicate;
  explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
  bool await_ready() const { return predicate && predicate(); }
  void await_suspend(Sequence::Handle h) const;
};

}  // namespace engine
