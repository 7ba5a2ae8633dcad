#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/color.h"

namespace engine {

/// A value inside a JSON file that a person edits. Asking for what isn't there throws an
/// AssetError that names the file, the place in it and the fault.
class JsonAsset {
 public:
  /// The whole of a packaged file.
  static JsonAsset Load(const std::string& resourceName);
  /// The same for text from elsewhere; `fileName` is for the messages.
  static JsonAsset Parse(std::string_view text, const std::string& fileName);

  bool Has(std::string_view member) const;
  JsonAsset operator[](std::string_view member) const;
  /// An array's elements; with a count, exactly that many.
  std::vector<JsonAsset> Items() const;
  std::vector<JsonAsset> Items(size_t count) const;
  /// An object's members, in the order of the file.
  std::vector<std::pair<std::string, JsonAsset>> Members() const;

  bool IsNull() const;
  bool IsNumber() const;
  bool IsString() const;
  bool IsArray() const;

  bool AsBool() const;
  int AsInt() const;
  /// From `min` to `max`, both included.
  int AsInt(int min, int max) const;
  float AsFloat() const;
  std::string AsString() const;
  /// The name of a packaged file that exists.
  std::string AsResourceName() const;
  /// "#rrggbb" or "#rrggbbaa".
  Color AsColor() const;
  Vec2 AsVec2() const;
  Vec3 AsVec3() const;

  /// Refuses this value for a reason of the caller's.
  [[noreturn]] void Fail(const std::string& fault) const;

 private:
  struct Document;

  JsonAsset(std::shared_ptr<const Document> document, const nlohmann::ordered_json& value,
            std::string place);
  void Expect(bool holds, const char* what) const;

  std::shared_ptr<const Document> document_;
  const nlohmann::ordered_json* value_;
  std::string place_;
};

}  // namespace engine
