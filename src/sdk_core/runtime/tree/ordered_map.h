#pragma once

#include <bit>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Halvex {

/// Shared values by text key, in the order they were added. Lookup takes constant time.
template <class T>
class OrderedMap {
 public:
  using Entry = std::pair<std::string, std::shared_ptr<T>>;

  /// The value under the key, or null.
  std::shared_ptr<T> Find(std::string_view key) const {
    const size_t position = PositionOf(key);
    return position < entries_.size() ? entries_[position].second : nullptr;
  }
  bool Contains(std::string_view key) const { return PositionOf(key) < entries_.size(); }

  /// The key must not be present.
  void Add(std::string key, std::shared_ptr<T> value) {
    if (entries_.empty()) entries_.reserve(kFirstCapacity);
    entries_.emplace_back(std::move(key), std::move(value));
    if (!slots_ || entries_.size() * 2 > slots_->size()) {
      Reindex();
    } else {
      Index(entries_.size() - 1);
    }
  }

  bool Remove(std::string_view key) {
    const size_t position = PositionOf(key);
    if (position == entries_.size()) return false;
    entries_.erase(entries_.begin() + position);
    Reindex();
    return true;
  }

  void ShrinkToFit() { entries_.shrink_to_fit(); }

  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  static constexpr size_t kFirstCapacity = 4;
  // Up to this many keys are quicker to compare one by one than to hash.
  static constexpr size_t kMostUnindexed = 12;
  static constexpr uint32_t kFree = UINT32_MAX;

  size_t FirstSlot(std::string_view key) const {
    return std::hash<std::string_view>()(key) & (slots_->size() - 1);
  }
  size_t NextSlot(size_t slot) const { return (slot + 1) & (slots_->size() - 1); }

  size_t PositionOf(std::string_view key) const {
    if (!slots_) {
      size_t position = 0;
      while (position < entries_.size() && entries_[position].first != key) ++position;
      return position;
    }
    for (size_t slot = FirstSlot(key); (*slots_)[slot] != kFree; slot = NextSlot(slot)) {
      if (entries_[(*slots_)[slot]].first == key) return (*slots_)[slot];
    }
    return entries_.size();
  }

  void Index(size_t position) {
    size_t slot = FirstSlot(entries_[position].first);
    while ((*slots_)[slot] != kFree) slot = NextSlot(slot);
    (*slots_)[slot] = static_cast<uint32_t>(position);
  }

  void Reindex() {
    slots_.reset();
    if (entries_.size() <= kMostUnindexed) return;
    slots_ = std::make_unique<std::vector<uint32_t>>(std::bit_ceil(entries_.size() * 4), kFree);
    for (size_t position = 0; position < entries_.size(); ++position) Index(position);
  }

  std::vector<Entry> entries_;
  // An open-addressed table of positions in entries_, at most half full. Most maps have none.
  std::unique_ptr<std::vector<uint32_t>> slots_;
};

}  // namespace Halvex
