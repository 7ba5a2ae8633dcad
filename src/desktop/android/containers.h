#pragma once

#include <string>
#include <vector>

#include "desktop/handset/handset.h"

namespace desktop {

/// A read-only Java list, with "size", "get" and "toArray". It serves as an array and a set too.
platform::JavaObject NewJavaList(std::vector<platform::JavaValue> elements);

/// An "android.os.Bundle" that holds these strings.
platform::JavaObject NewBundle(const StringMap& entries);

/// Defines "android.os.Bundle" and "java.lang.reflect.Array".
void InstallContainers(Handset& handset);

}  // namespace desktop
