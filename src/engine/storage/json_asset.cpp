/*
 * Wraps a parsed JSON tree in small values that know where they stand in it. Each one shares
 * ownership of the document and points at a node inside it, so a value stays usable after the one
 * it came from is gone. Going down by member or index extends the place text, and the typed
 * getters check the kind before they convert. Failed checks end in Fail, which puts the file name
 * and the place into the error.
 */
#include "engine/storage/json_asset.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/asset_error.h"
#include "engine/storage/resources.h"

namespace engine {

// Handed out as const once parsed, because the values keep bare pointers into the tree and a
// change could leave them dangling.
struct JsonAsset::Document {
  std::string fileName;
  nlohmann::ordered_json root;
};

JsonAsset::JsonAsset(std::shared_ptr<const Document> document, const nlohmann::ordered_json& value,
                     std::string place)
    : document_(std::move(document)), value_(&value), place_(std::move(place)) {}

JsonAsset JsonAsset::Load(const std::string& resourceName) {
  return Parse(Resources::Read(resourceName), resourceName);
}

JsonAsset JsonAsset::Parse(std::string_view text, const std::string& fileName) {
  try {
    const auto document =
        std::make_shared<const Document>(Document{fileName, nlohmann::ordered_json::parse(text)});
    return {document, document->root, ""};
  } catch (const nlohmann::json::exception& error) {
    // The library's own error number, in brackets at the front, means nothing to a designer.
    const std::string message = error.what();
    throw AssetError(fileName, message.substr(message.find("] ") + 2));
  }
}

// Throws when the value is not an object, so false means only that the member is absent.
bool JsonAsset::Has(std::string_view member) const {
  Expect(value_->is_object(), "an object");
  return value_->contains(std::string(member));
}

JsonAsset JsonAsset::operator[](std::string_view member) const {
  if (!Has(member)) Fail(fmt::format("\"{}\" is missing", member));
  // Member "size" of "levels[2]" gets the place "levels[2].size"; at the root it is just "size".
  return {document_, value_->at(std::string(member)),
          fmt::format("{}{}{}", place_, place_.empty() ? "" : ".", member)};
}

std::vector<JsonAsset> JsonAsset::Items() const {
  Expect(IsArray(), "an array");
  std::vector<JsonAsset> items;
  items.reserve(value_->size());
  for (const auto& item : *value_) {
    // The size before the push is this item's index, so the third item of "levels" becomes
    // "levels[2]".
    items.push_back({document_, item, fmt::format("{}[{}]", place_, items.size())});
  }
  return items;
}

std::vector<JsonAsset> JsonAsset::Items(size_t count) const {
  std::vector<JsonAsset> items = Items();
  if (items.size() != count)
    Fail(fmt::format("expected {} entries, found {}", count, items.size()));
  return items;
}

std::vector<std::pair<std::string, JsonAsset>> JsonAsset::Members() const {
  Expect(value_->is_object(), "an object");
  std::vector<std::pair<std::string, JsonAsset>> members;
  for (const auto& member : value_->items())
    members.emplace_back(member.key(), (*this)[member.key()]);
  return members;
}

bool JsonAsset::IsNull() const { return value_->is_null(); }
bool JsonAsset::IsNumber() const { return value_->is_number(); }
bool JsonAsset::IsString() const { return value_->is_string(); }
bool JsonAsset::IsArray() const { return value_->is_array(); }

bool JsonAsset::AsBool() const {
  Expect(value_->is_boolean(), "true or false");
  return value_->get<bool>();
}

int JsonAsset::AsInt() const {
  return AsInt(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

int JsonAsset::AsInt(int min, int max) const {
  Expect(value_->is_number_integer(), "a whole number");
  // A double holds every int exactly, and a larger number stays large: 3000000000 fails the range
  // test instead of wrapping to a negative int. A value written as 5.0 was refused above, since
  // the library parses it as a float.
  const auto number = value_->get<double>();
  if (number < min || number > max) Fail(fmt::format("{} is not from {} to {}", number, min, max));
  return static_cast<int>(number);
}

float JsonAsset::AsFloat() const {
  // The kind is tested first because converting a string would throw the library's own exception.
  // The size is compared as a double, since 1e39 would already be infinite as a float.
  Expect(IsNumber() && std::abs(value_->get<double>()) <= std::numeric_limits<float>::max(),
         "a number");
  return value_->get<float>();
}

std::string JsonAsset::AsString() const {
  Expect(IsString(), "a string");
  return value_->get<std::string>();
}

std::string JsonAsset::AsResourceName() const {
  std::string name = AsString();
  if (!Resources::Exists(name)) Fail("there is no file " + name);
  return name;
}

Color JsonAsset::AsColor() const {
  const std::optional<Color> color = Color::Parse(AsString());
  // Expect throws if parsing failed, so the dereference below always has a colour.
  Expect(color.has_value(), "a colour such as \"#e5484d\"");
  return *color;
}

Vec2 JsonAsset::AsVec2() const {
  // Throws unless there are exactly two entries, so the indexing below stays in range.
  const auto items = Items(2);
  return {items[0].AsFloat(), items[1].AsFloat()};
}

Vec3 JsonAsset::AsVec3() const {
  const auto items = Items(3);
  return {items[0].AsFloat(), items[1].AsFloat(), items[2].AsFloat()};
}

void JsonAsset::Fail(const std::string& fault) const {
  // Gives for example "levels[2].size: expected a string", or the bare fault at the root.
  throw AssetError(document_->fileName, place_.empty() ? fault : place_ + ": " + fault);
}

void JsonAsset::Expect(bool holds, const char* what) const {
  if (!holds) Fail(std::string("expected ") + what);
}

}  // namespace engine
