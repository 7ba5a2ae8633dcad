#include "engine/core/handle.h"

#include <vector>

#include "engine/core/type_name.h"

namespace engine {
namespace {

// The table belongs to the process, not the app, so a handle from an earlier launch stays null.
// A free place holds the generation of its next occupant; no handle carries that one yet.
constinit std::vector<std::uint32_t> generations;
constinit std::vector<std::uint32_t> freePlaces;

}  // namespace

bool ObjectId::IsValid() const { return generation != 0 && generations[index] == generation; }

Object::Object() {
  if (freePlaces.empty()) {
    freePlaces.push_back(static_cast<std::uint32_t>(generations.size()));
    generations.push_back(1);
  }
  id_ = {freePlaces.back(), generations[freePlaces.back()]};
  freePlaces.pop_back();
}

Object::~Object() { RevokeHandles(); }

void Object::RevokeHandles() {
  if (!id_.IsValid()) return;
  ++generations[id_.index];
  freePlaces.push_back(id_.index);
}

NullHandleError::NullHandleError(const std::type_info& handleType)
    : std::logic_error("Use of a null " + FullTypeName(handleType)) {}

}  // namespace engine
