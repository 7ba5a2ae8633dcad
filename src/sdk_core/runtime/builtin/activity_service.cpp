/*
 * Keeps a state and a window in step: entering an activity enters the configured state and opens
 * the window, and Exit undoes both. The window's name is held only while its window is open. The
 * window also closes when the state service starts up or moves to another state.
 */
#include "sdk_core/runtime/builtin/activity_service.h"

#include "sdk_core/runtime/container/core.h"
#include "sdk_core/runtime/services/optional_services.h"

namespace Halvex {

void ActivityConfig::ListFields(FieldList& fields) {
  fields.Add("activityStateKey", activityStateKey);
  ConfigNode::ListFields(fields);
}

void ActivityService::Enter(const std::string& window) {
  if (!IsInitialized() || !Core::States() || !Core::UI()) return;
  Exit();
  Core::States()->EnterState(config_->activityStateKey);
  Core::UI()->OpenWindow(window_.emplace(window));
}

void ActivityService::Exit() {
  if (!window_) return;
  // The name is cleared before the state is left, so a state change raised by ExitState finds no
  // window to close.
  CloseWindow();
  Core::States()->ExitState(config_->activityStateKey);
}

void ActivityService::OnInitialize(std::function<void(bool)> callback) {
  config_ = Core::Config().GetDeserializedPropertyTree<ActivityConfig>(ActivityConfig::kKey);
  if (States::IStateService* states = Core::States()) {
    states->StartedUp.Add(subscriptions_, [this] { CloseWindow(); });
    states->ActiveStateChanged.Add(subscriptions_, [this](const std::string& state) {
      if (state != config_->activityStateKey) CloseWindow();
    });
  }
  if (Core::Plugins()) Core::Plugins()->SystemBackRequested.Add(subscriptions_, [this] { Exit(); });
  callback(true);
}

void ActivityService::OnDeinitialize(engine::Action callback) {
  subscriptions_.RenewLifetime();
  // Forgets the window without asking the UI service to close it.
  window_.reset();
  callback();
}

void ActivityService::CloseWindow() {
  // The name is taken out before the call, so a nested call returns at once.
  if (const auto window = std::exchange(window_, std::nullopt)) Core::UI()->CloseWindow(*window);
}

}  // namespace Halvex
