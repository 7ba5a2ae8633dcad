#pragma once

#include <mutex>

#include "desktop/handset/call_journal.h"
#include "desktop/handset/device_profile.h"
#include "desktop/handset/java_classes.h"
#include "desktop/handset/platform_thread.h"

namespace desktop {

/// What the stand-ins share. It lives until the app shuts down, so they keep a plain reference.
/// Safe from any thread.
class Handset {
 public:
  enum class Mode {
    Real,       ///< Reads what the profile leaves open from the machine, and opens the browser.
    Simulated,  ///< The same on every machine, and without any effect outside the journal.
  };

  Handset(DeviceProfile profile, Mode mode) : mode(mode), profile_(std::move(profile)) {}

  /// The profile as it is now.
  DeviceProfile Profile() const {
    const std::lock_guard lock(mutex_);
    return profile_;
  }

  void SetProfile(DeviceProfile profile) {
    const std::lock_guard lock(mutex_);
    profile_ = std::move(profile);
  }

  const Mode mode;
  CallJournal journal;
  JavaClasses java{journal};
  PlatformThread thread;

 private:
  mutable std::mutex mutex_;
  DeviceProfile profile_;
};

}  // namespace desktop
