/*
 * Provides the device facts, haptics and URL opening. Reachability, locale, memory and density are
 * looked up in one order: the profile's value, then the machine's in real mode, then a fixed
 * default. A simulated handset thus never depends on the computer it runs on. Haptics and URLs are
 * journalled, and only real mode passes a URL on to a browser.
 */
#include "desktop/device/device_stand_ins.h"

#include <array>

#include "desktop/device/machine.h"
#include "engine/core/app.h"
#include "engine/core/lifetime.h"
#include "platform/device/haptics.h"
#include "platform/device/url_opener.h"
#include "platform/platform.h"

namespace desktop {
namespace {

using platform::NetworkReachability;

class DesktopDevice final : public platform::Device {
 public:
  explicit DesktopDevice(Handset& handset) : handset_(handset) {}

  NetworkReachability Reachability() const override {
    if (const auto given = handset_.Profile().network) return *given;
    return IsReal() ? machine::Reachability() : NetworkReachability::ReachableViaLocalAreaNetwork;
  }

  platform::DeviceLocale Locale() const override {
    auto locale = handset_.Profile().locale;
    if (!locale && IsReal()) locale = machine::Locale();
    return locale.value_or(platform::DeviceLocale{"en", "US"});
  }

  int MemoryMegabytes() const override {
    // The argument is worked out even if the profile has a value, so real mode queries the machine
    // each time.
    return handset_.Profile().memoryMegabytes.value_or(IsReal() ? machine::MemoryMegabytes()
                                                                : kSimulatedMegabytes);
  }

  float DotsPerInch() const override {
    // A profile with 320 gives 320 in both modes; a simulated handset without one gives 220.
    auto dpi = handset_.Profile().dpi;
    if (!dpi && IsReal()) dpi = machine::DotsPerInch();
    return dpi.value_or(kSimulatedDpi);
  }

  std::string ApplicationIdentifier() const override { return "com.kelvane.purlmoor"; }

 private:
  static constexpr int kSimulatedMegabytes = 4096;
  static constexpr float kSimulatedDpi = 220;

  bool IsReal() const { return handset_.mode == Handset::Mode::Real; }

  Handset& handset_;
};

class RecordedHaptics final : public platform::Haptics {
 public:
  explicit RecordedHaptics(CallJournal& journal) : journal_(journal) {}

  void Trigger(platform::HapticKind kind) override {
    static constexpr std::array kNames = {"Selection",   "Success",      "Warning",    "Failure",
                                          "LightImpact", "MediumImpact", "HeavyImpact"};
    const auto index = static_cast<std::size_t>(kind);
    // A kind beyond the seven names is dropped without an entry, where the analytics services
    // would throw.
    if (index < kNames.size()) journal_.Record("Haptics", "Trigger", {kNames[index]});
  }

 private:
  CallJournal& journal_;
};

class DesktopUrlOpener final : public platform::UrlOpener {
 public:
  explicit DesktopUrlOpener(Handset& handset) : handset_(handset) {
    engine::App::Stopping().Add(lifetime_, [this] { browser_.Stop(); });
  }

  void Open(const std::string& url) override {
    // Journalled in both modes and before the task is posted, so the entry doesn't depend on the
    // browser.
    handset_.journal.Record("UrlOpener", "Open", {url});
    if (handset_.mode == Handset::Mode::Real) {
      handset_.thread.Post([this, url] { browser_.Open(url); });
    }
  }

 private:
  Handset& handset_;
  machine::Browser browser_;
  // Declared after browser_ and so destroyed before it: the owner of the stop handler ends while
  // the browser still exists.
  engine::Lifetime lifetime_;
};

}  // namespace

// The three services keep references to the handset or its journal, so it must outlive them.
void InstallDevice(Handset& handset) {
  platform::Provide<platform::Device>(std::make_shared<DesktopDevice>(handset));
  platform::Provide<platform::Haptics>(std::make_shared<RecordedHaptics>(handset.journal));
  platform::Provide<platform::UrlOpener>(std::make_shared<DesktopUrlOpener>(handset));
}

}  // namespace desktop
