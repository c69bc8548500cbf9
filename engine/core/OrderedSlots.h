#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

/// A list kept in the order its entries were added, each added with a key larger than every
/// key before it. An entry is taken out by its key (a binary search) and leaves a hole that
/// loops over the list skip; the holes are squeezed out once they make up an eighth of the list.
/// So a removal costs about the same however long the list is, and the order of the rest never
/// changes. T is a pointer or a unique_ptr: an empty T is a hole.
template <class T>
class OrderedSlots {
 public:
  void Add(uint64_t key, T item) { entries_.push_back({key, std::move(item)}); }

  /// Takes out the entry added with `key` and returns what it held; empty when there is none
  /// (never added, or already taken).
  T Take(uint64_t key) {
    auto it = std::lower_bound(entries_.begin(), entries_.end(), key,
                               [](const Entry& e, uint64_t k) { return e.key < k; });
    if (it == entries_.end() || it->key != key || !it->item) return T{};
    ++holes_;
    return std::exchange(it->item, T{});
  }

  /// Entries including holes: loops run over [0, size()) and skip the empty ones. Entries added
  /// during such a loop come at the end.
  size_t size() const { return entries_.size(); }
  /// Entries that are not holes.
  size_t count() const { return entries_.size() - holes_; }
  bool empty() const { return count() == 0; }
  const T& operator[](size_t i) const { return entries_[i].item; }
  /// Calls `f` with a plain pointer to each entry that is not a hole, in order. Entries added
  /// during the loop are met too (by index, so `f` may add to the list).
  template <class F>
  void ForEach(F&& f) const {
    for (size_t i = 0; i < entries_.size(); ++i) {
      // The entries point all over the heap: asking for one a few places ahead while this one
      // runs hides most of the wait for memory in a long loop of small calls.
      if (i + kPrefetchAhead < entries_.size()) __builtin_prefetch(Address(entries_[i + kPrefetchAhead].item));
      if (entries_[i].item) f(&*entries_[i].item);
    }
  }
  /// The first entry that is not a hole (empty when there is none).
  const T& front() const {
    for (const Entry& e : entries_)
      if (e.item) return e.item;
    static const T none{};
    return none;
  }

  /// Drops the holes once there are enough of them to be worth it. Never call it while a loop
  /// runs over the list.
  void Squeeze() {
    if (holes_ == 0 || holes_ * 8 < entries_.size()) return;
    std::erase_if(entries_, [](const Entry& e) { return !e.item; });
    holes_ = 0;
  }
  void clear() {
    entries_.clear();
    holes_ = 0;
  }

 private:
  static constexpr size_t kPrefetchAhead = 4;
  template <class P>
  static const void* Address(const P& item) {
    if constexpr (std::is_pointer_v<P>) return item;
    else return item.get();
  }
  struct Entry {
    uint64_t key;
    T item;
  };
  std::vector<Entry> entries_;
  size_t holes_ = 0;
};

}  // namespace engine
