#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Halvex {

/// Shared values by text key, in the order they were added. Lookup takes constant time.
/// A large map whose keys are the decimal texts of their positions, as an array's are, reads the
/// position from the key and keeps no index.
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

  /// Adds the value unless the key is present, and tells whether it did. Only then is the key
  /// taken.
  template <class Key>
  bool Add(Key&& key, std::shared_ptr<T> value) {
    const bool positional = IsPositional();
    const size_t position = positional ? PositionIn(key) : PositionOf(key);
    if (position < entries_.size()) return false;
    if (entries_.capacity() == 0) entries_.reserve(kFirstCapacity);
    entries_.emplace_back(std::forward<Key>(key), std::move(value));
    if (positional && position == entries_.size() - 1) return true;
    if (!slots_ && entries_.size() <= kMostUnindexed) return true;
    if (!slots_ || entries_.size() * 2 > slots_->size()) {
      Reindex();
    } else {
      Index(entries_.size() - 1);
    }
    return true;
  }

  bool Remove(std::string_view key) {
    const size_t position = PositionOf(key);
    if (position == entries_.size()) return false;
    entries_.erase(entries_.begin() + position);
    Reindex();
    return true;
  }
  /// Removes those of the keys that are present, in one pass over the map: removing them one by
  /// one would take time that grows with the square of the map's size.
  template <class Keys>
  void RemoveAll(const Keys& keys) {
    std::vector<bool> removed(entries_.size());
    bool any = false;
    for (const auto& key : keys) {
      const size_t position = PositionOf(key);
      if (position < entries_.size()) removed[position] = any = true;
    }
    if (!any) return;
    size_t kept = 0;
    for (size_t position = 0; position < entries_.size(); ++position) {
      if (removed[position]) continue;
      if (kept != position) entries_[kept] = std::move(entries_[position]);
      ++kept;
    }
    entries_.erase(entries_.begin() + kept, entries_.end());
    Reindex();
  }

  void Reserve(size_t size) { entries_.reserve(size); }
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
  // Positions are kept in 32 bits.
  static constexpr size_t kLongestPosition = 9;

  size_t FirstSlot(std::string_view key) const {
    return std::hash<std::string_view>()(key) & (slots_->size() - 1);
  }
  size_t NextSlot(size_t slot) const { return (slot + 1) & (slots_->size() - 1); }

  // Larger maps have an index unless they are positional.
  bool IsPositional() const { return !slots_ && entries_.size() > kMostUnindexed; }

  // The number that the key is the shortest decimal text of, or SIZE_MAX.
  static size_t PositionIn(std::string_view key) {
    if (key.empty() || key.size() > kLongestPosition || (key[0] == '0' && key.size() > 1)) {
      return SIZE_MAX;
    }
    size_t position = 0;
    for (const char digit : key) {
      if (digit < '0' || digit > '9') return SIZE_MAX;
      position = position * 10 + (digit - '0');
    }
    return position;
  }

  size_t PositionOf(std::string_view key) const {
    if (IsPositional()) return std::min(PositionIn(key), entries_.size());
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
    size_t positional = 0;
    while (positional < entries_.size() && PositionIn(entries_[positional].first) == positional) {
      ++positional;
    }
    if (positional == entries_.size()) return;
    slots_ = std::make_unique<std::vector<uint32_t>>(std::bit_ceil(entries_.size() * 4), kFree);
    for (size_t position = 0; position < entries_.size(); ++position) Index(position);
  }

  std::vector<Entry> entries_;
  // An open-addressed table of positions in entries_, at most half full. Most maps have none.
  std::unique_ptr<std::vector<uint32_t>> slots_;
};

}  // namespace Halvex
