#pragma once

#include <algorithm>
#include <set>
#include <stdexcept>
#include <vector>

#include "sdk_core/runtime/base/text.h"

namespace Halvex {

class CyclicDependencyException : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

namespace ExtensionMethods {

/// Orders the items so that each follows what `dependencies(item)` lists, keeping their own order
/// otherwise. A cycle throws CyclicDependencyException, or has its closing edge ignored.
template <class T, class Dependencies>
std::vector<T> TopologicalSort(const std::vector<T>& items, Dependencies dependencies,
                               bool throwOnCycle) {
  std::vector<T> sorted;
  std::set<T> visited;
  const auto visit = [&](const auto& self, const T& item) -> void {
    if (visited.insert(item).second) {
      for (const T& dependency : dependencies(item)) self(self, dependency);
      sorted.push_back(item);
    } else if (throwOnCycle && std::ranges::find(sorted, item) == sorted.end()) {
      throw CyclicDependencyException(Format("Cyclic dependency found on item '{0}'", item));
    }
  };
  for (const T& item : items) visit(visit, item);
  return sorted;
}

}  // namespace ExtensionMethods
}  // namespace Halvex
