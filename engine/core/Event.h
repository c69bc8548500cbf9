#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

/// Keeps a handler subscribed while it lives; destroying or resetting it unsubscribes.
/// Safe if the event dies first.
class Subscription {
 public:
  Subscription() = default;
  Subscription(std::function<void()> unsubscribe) : unsubscribe_(std::move(unsubscribe)) {}
  Subscription(Subscription&& o) noexcept : unsubscribe_(std::move(o.unsubscribe_)) { o.unsubscribe_ = nullptr; }
  Subscription& operator=(Subscription&& o) noexcept {
    if (this != &o) {
      Reset();
      unsubscribe_ = std::move(o.unsubscribe_);
      o.unsubscribe_ = nullptr;
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Reset(); }
  void Reset() {
    if (unsubscribe_) {
      auto f = std::move(unsubscribe_);
      unsubscribe_ = nullptr;
      f();
    }
  }
  explicit operator bool() const { return static_cast<bool>(unsubscribe_); }

 private:
  std::function<void()> unsubscribe_;
};

/// A multicast notification. Handlers run in subscription order; a handler may subscribe or
/// unsubscribe others (or itself) while the event is being raised.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() : state_(std::make_shared<State>()) {}
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  /// Adds a handler and returns its id (for `Remove`).
  uint64_t Add(Handler h) {
    uint64_t id = ++state_->nextId;
    state_->slots.push_back({id, std::make_shared<Handler>(std::move(h))});
    return id;
  }
  void Remove(uint64_t id) {
    auto& s = state_->slots;
    for (auto it = s.begin(); it != s.end(); ++it)
      if (it->id == id) {
        s.erase(it);
        return;
      }
  }
  /// Adds a handler that stays until the returned token dies.
  [[nodiscard]] Subscription Subscribe(Handler h) {
    uint64_t id = Add(std::move(h));
    std::weak_ptr<State> weak = state_;
    return Subscription([weak, id] {
      if (auto s = weak.lock()) {
        for (auto it = s->slots.begin(); it != s->slots.end(); ++it)
          if (it->id == id) {
            s->slots.erase(it);
            return;
          }
      }
    });
  }
  void Clear() { state_->slots.clear(); }
  size_t count() const { return state_->slots.size(); }

  /// Raises the event. Handlers removed during the call are not called afterwards.
  void Invoke(Args... args) const {
    auto state = state_;
    std::vector<std::pair<uint64_t, std::weak_ptr<Handler>>> snapshot;
    snapshot.reserve(state->slots.size());
    for (auto& s : state->slots) snapshot.emplace_back(s.id, s.fn);
    for (auto& [id, weak] : snapshot) {
      auto fn = weak.lock();
      if (fn && (*fn)) (*fn)(args...);
    }
  }
  void operator()(Args... args) const { Invoke(args...); }

 private:
  struct Slot {
    uint64_t id;
    std::shared_ptr<Handler> fn;
  };
  struct State {
    uint64_t nextId = 0;
    std::vector<Slot> slots;
  };
  std::shared_ptr<State> state_;
};

}  // namespace engine
