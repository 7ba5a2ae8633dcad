/*
 * Turns property-list bytes into a flat map of text, using libplist. ParsePropertyList walks the
 * root dictionary and has TextOf convert each value, without descending into nested containers.
 * The library returns results through out-parameters, so Read fetches one and Own ties allocated
 * memory to its release function.
 */
#include "monetisation/facade/common/property_list.h"

#include <cstdint>
#include <cstdlib>
#include <memory>

#include <plist/plist.h>

#include "sdk_core/runtime/base/text.h"

namespace Tenvora::Brevio {
namespace {

template <class T>
T Read(plist_t node, void (*get)(plist_t, T*)) {
  T value{};
  get(node, &value);
  return value;
}

/// Takes over what the library allocated.
template <class T>
std::unique_ptr<T, void (*)(void*)> Own(T* memory, void (*release)(void*) = std::free) {
  return {memory, release};
}

std::string TextOf(plist_t node) {
  switch (plist_get_node_type(node)) {
    case PLIST_STRING:
      return Own(Read(node, plist_get_string_val)).get();
    case PLIST_BOOLEAN:
      return Halvex::ToText(Read(node, plist_get_bool_val) != 0);
    case PLIST_UINT:
      return Halvex::ToText(static_cast<std::int64_t>(Read(node, plist_get_uint_val)));
    case PLIST_REAL:
      return Halvex::ToText(Read(node, plist_get_real_val));
    default:
      return "";
  }
}

}  // namespace

std::optional<PropertyList> ParsePropertyList(std::string_view bytes) {
  plist_t parsed = nullptr;
  plist_from_memory(bytes.data(), static_cast<std::uint32_t>(bytes.size()), &parsed);
  // Owned before the check, so a root of the wrong type is freed on the early return as well.
  const auto root = Own(parsed, plist_free);
  if (!root || plist_get_node_type(root.get()) != PLIST_DICT) return std::nullopt;

  PropertyList values;
  const auto iterator = Own(Read(root.get(), plist_dict_new_iter));
  while (true) {
    char* key = nullptr;
    plist_t value = nullptr;
    plist_dict_next_item(root.get(), iterator.get(), &key, &value);
    // A null value is the iterator's only sign that the entries are used up.
    if (!value) return values;
    // The key is a copy to be freed here; the value still belongs to the root.
    values[Own(key).get()] = TextOf(value);
  }
}

}  // namespace Tenvora::Brevio
