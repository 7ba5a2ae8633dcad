#pragma once

#include <string>
#include <string_view>

namespace Halvex::Web {

/// A file that grows beside its destination and takes its place only once it is whole. Otherwise
/// it is removed. Failures throw IOException.
class PartialFile {
 public:
  /// What the names of such files start with. A kill may leave one behind.
  static constexpr std::string_view kNamePrefix = ".partial-";

  /// Makes the destination's folder when it is missing.
  explicit PartialFile(std::string destination);
  ~PartialFile();
  PartialFile(const PartialFile&) = delete;
  PartialFile& operator=(const PartialFile&) = delete;

  void Append(std::string_view bytes);
  void Commit();

 private:
  [[noreturn]] void ThrowLastError() const;

  std::string destination_;
  std::string path_;
  int descriptor_ = -1;
  size_t unsyncedBytes_ = 0;
};

}  // namespace Halvex::Web
