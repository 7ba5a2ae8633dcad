/*
 * Holds the switch that decides whether reported errors are thrown, and handles those that aren't.
 * Initialize ties the switch to a text property and follows its changes until Deinitialize. The
 * state is one object kept by the engine's app state.
 */
#include "sdk_core/runtime/base/exceptions.h"

#include <atomic>
#include <optional>

#include "engine/core/app_state.h"
#include "engine/core/debug.h"
#include "engine/core/lifetime.h"
#include "sdk_core/runtime/base/smart_property.h"

namespace Halvex {
namespace {

constexpr std::string_view throwExceptionsPropertyPath = "throwExceptions";

struct ExceptionsState {
  std::shared_ptr<SmartProperty<std::string>> throwExceptionsProperty;
  // Atomic because Throw may read it on any thread while the property changes on the main thread.
  std::atomic<bool> throwExceptions = true;
  engine::Event<const std::exception&> wouldThrow;
  std::optional<engine::Lifetime> following;
};

ExceptionsState& State() { return engine::AppState<ExceptionsState>(); }

void Follow(const std::string& value) {
  // "TRUE" turns throwing on; "1" or an empty text turns it off.
  State().throwExceptions = EqualsIgnoringCase(value, "true");
}

}  // namespace

void Exceptions::Initialize(const IPropertyContainer* diagnostics) {
  auto& property = State().throwExceptionsProperty;
  property = diagnostics ? diagnostics->FindProperty(throwExceptionsPropertyPath) : nullptr;
  if (!property) property = std::make_shared<SmartProperty<std::string>>("true");
  property->ValueChanged().Add(State().following.emplace(), Follow);
  // The event tells only of later changes, so the present value is applied here.
  Follow(property->Value());
}

void Exceptions::Deinitialize() {
  // The switch itself isn't reset and keeps its last value.
  State().following.reset();
  State().throwExceptionsProperty.reset();
}

engine::Event<const std::exception&>& Exceptions::WouldThrow() { return State().wouldThrow; }

bool Exceptions::ThrowExceptions() { return State().throwExceptions; }

void Exceptions::ReportUnthrown(const std::exception& error) {
  WouldThrow().Raise(error);
  engine::Debug::LogError(std::string("Exception has not been thrown! ") + error.what());
}

}  // namespace Halvex
