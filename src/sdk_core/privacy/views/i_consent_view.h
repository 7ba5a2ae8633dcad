#pragma once

#include "engine/core/task.h"
#include "sdk_core/privacy/consent/consent_types.h"

namespace Halvex::Privacy {

/// A consent screen. One is made anew, by its configured name, each time it is shown.
class IConsentView {
 public:
  virtual ~IConsentView() = default;

  virtual ConsentType SupportedConsentTypes() const = 0;
  /// Takes the current state of each type to ask for, and answers with the new states.
  virtual engine::Task<ConsentViewResult> Show(std::vector<ConsentState> states) = 0;
};

}  // namespace Halvex::Privacy
