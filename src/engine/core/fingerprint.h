#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>

namespace engine {

/// A 64-bit digest of a sequence of values, for telling cheaply whether anything among them has
/// changed. Values go in as their bytes, so none may hold padding.
class Fingerprint {
 public:
  template <class T>
    requires std::is_trivially_copyable_v<T>
  void Add(const T& value) {
    AddBytes(&value, sizeof value);
  }
  /// Its length too, so that the values that follow can't pass for a part of it.
  template <class T>
    requires std::is_trivially_copyable_v<T>
  void AddAll(std::span<const T> values) {
    Add(values.size());
    AddBytes(values.data(), values.size_bytes());
  }
  void AddBytes(const void* data, std::size_t size);

  std::uint64_t Value() const;

 private:
  std::uint64_t state_ = 0x243f6a8885a308d3;
};

/// Stands for one state of an object's content: it changes whenever the content does, and no
/// other object in this process has had it, so an object made where a freed one lay can't pass
/// for it. A copy is another object, and has a number of its own. Any thread.
class ContentVersion {
 public:
  ContentVersion() : value_(Next()) {}
  ContentVersion(const ContentVersion&) : value_(Next()) {}
  ContentVersion& operator=(const ContentVersion&) {
    Change();
    return *this;
  }

  void Change() { value_ = Next(); }
  std::uint64_t Value() const { return value_; }

 private:
  static std::uint64_t Next();

  std::uint64_t value_;
};

}  // namespace engine
