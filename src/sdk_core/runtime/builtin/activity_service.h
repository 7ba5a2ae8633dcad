#pragma once

#include <memory>
#include <optional>
#include <string>

#include "sdk_core/runtime/config/config_node.h"
#include "sdk_core/runtime/services/core_service.h"

namespace Halvex {

struct ActivityConfig : ConfigNode {
  static constexpr std::string_view kKey = "activityConfig";

  std::string_view Key() const override { return kKey; }
  void ListFields(FieldList& fields) override;

  /// The state that is active while an activity is.
  std::string activityStateKey = "activity";
};

/// An activity pairs a state of the state service with a window of the UI service. Without those
/// services there is nothing to enter.
class IActivityService : public virtual ICoreService {
 public:
  /// Enters the activity that this window shows, leaving any other.
  virtual void Enter(const std::string& window) = 0;
  virtual void Exit() = 0;
};

class ActivityService : public AsyncCoreService, public IActivityService {
 public:
  void Enter(const std::string& window) override;
  void Exit() override;

 protected:
  void OnInitialize(std::function<void(bool)> callback) override;
  void OnDeinitialize(engine::Action callback) override;

 private:
  void CloseWindow();

  std::shared_ptr<ActivityConfig> config_;
  std::optional<std::string> window_;
  engine::Lifetime subscriptions_;
};

}  // namespace Halvex
