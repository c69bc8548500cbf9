/*
 * Suspends a sequence at a co_await by recording in its shared task which coroutine to resume, the
 * kind of wait and its condition; resuming is left to whoever holds the task.
 */
#include "engine/core/Sequence.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

// Once this returns the coroutine goes on to final_suspend, so a parent awaiting it resumes as
// after a normal end.
void Sequence::promise_type::unhandled_exception() {
  // No exception may escape a frame: log it and end the sequence.
  try {
    std::rethrow_exception(std::current_exception());
  } catch (const std::exception& e) {
    Log::Error(std::string("sequence stopped by an exception: ") + e.what());
  } catch (...) {
    Log::Error("sequence stopped by an unknown exception");
  }
}

namespace {
void Park(Sequence::Handle h, WaitKind kind, double until = 0, std::function<bool()> pred = {}) {
  auto& task = h.promise().task;
  if (!task) return;
  // The innermost coroutine, so a nested wait resumes there and not at the top.
  task->resume = h;
  task->wait = kind;
  task->until = until;
  task->predicate = std::move(pred);
  task->parkedFrame = Time::frameCount();
}
}  // namespace

void WaitSeconds::await_suspend(Sequence::Handle h) const {
  // Inside a fixed step time() is the fixed time, so the wake time counts from that.
  Park(h, WaitKind::GameSeconds, static_cast<double>(Time::time()) + seconds);
}
void WaitRealSeconds::await_suspend(Sequence::Handle h) const {
  Park(h, WaitKind::RealSeconds, static_cast<double>(Time::unscaledTime()) + seconds);
}
void WaitFixedStep::await_suspend(Sequence::Handle h) const { Park(h, WaitKind::FixedStep); }
void WaitFrame::await_suspend(Sequence::Handle h) const { Park(h, WaitKind::Frame); }
void WaitUntil::await_suspend(Sequence::Handle h) const { Park(h, WaitKind::Until, 0, predicate); }

}  // namespace engine
