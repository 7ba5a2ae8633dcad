/*
 * Builds the text of argument errors and names the class of an error.
 */
#include "sdk_core/runtime/base/errors.h"

#include "engine/core/type_name.h"
#include "sdk_core/runtime/base/text.h"

namespace Halvex {

ArgumentException::ArgumentException(const std::string& message, std::string_view parameterName)
    : invalid_argument(parameterName.empty()
                           ? message
                           : Format("{0}\nParameter name: {1}", message, parameterName)) {}

// typeid sees the object behind the reference, so a derived error gives its own class name.
std::string ErrorTypeName(const std::exception& error) {
  return engine::ShortTypeName(typeid(error));
}

}  // namespace Halvex
