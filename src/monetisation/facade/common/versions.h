/*
 * Records at compile time the version of the ad layer and those of the modules in the build. The
 * table's order matters to code that writes it out, not to VersionOf, which scans it from the top.
 * The views point at literals, so results stay valid for the whole run.
 */
#pragma once

#include <string_view>

namespace Tenvora::Brevio {

// Kept apart from the module table, so VersionOf doesn't find it.
struct BVSDKVersion {
  static constexpr std::string_view Version = "1.47.0";
};

/// The modules that this build is made of.
struct BVCoreModules {
  // The version is mostly a number and a channel parted by a slash; the last three rows describe
  // the app itself and have no channel.
  struct Module {
    std::string_view key;
    std::string_view version;
  };

  /// In the order in which they are written to the crash reporter.
  static constexpr Module Modules[] = {
      {"core_json_serializer", "0.17.4.0/beta"},
      {"plugins_interface", "0.33.0.0/beta"},
      {"core_engine", "4.5.4.0/beta"},
      {"core_modules_facade", "0.86.1.0/beta"},
      {"logger", "3.0.0.1/beta"},
      {"data_interface", "0.7.0.0/beta"},
      {"core_main", "3.4.2.0/beta"},
      {"advertising_id", "1.0.2.0/beta"},
      {"apple_build_tools", "1.3.22.2/beta"},
      {"application_metadata_interface", "1.0.1.0/beta"},
      {"application_metadata", "1.0.9.0/beta"},
      {"build_defines", "3.0.1.1/beta"},
      {"consent_interface", "2.0.0.0/beta"},
      {"consent", "2.0.4.0/beta"},
      {"core_android_build_tools", "1.10.1.0/beta"},
      {"core_android_main_activity", "1.5.0.0/beta"},
      {"core_frame_host", "0.16.7.1/beta"},
      {"core_assets", "0.7.8.0/beta"},
      {"core_logger_configurator", "2.0.4.0/beta"},
      {"core_native_utilities", "0.4.0.1/beta"},
      {"vellarium_cross_promotion", "1.5.14.0/beta"},
      {"cross_promo_nubo", "2.0.5.0/beta"},
      {"firebase_sdk", "1.0.13.0/beta"},
      {"firebase_crashlytics", "1.0.1.0/beta"},
      {"firebase_remote_config", "1.0.13.1/beta"},
      {"idfa_consent_native", "3.0.13.0/beta"},
      {"pptos_consent_native", "3.0.12.0/beta"},
      {"skadnetwork_support", "1.0.2.0/beta"},
      {"advertisements_interface", "0.1.1.0/beta"},
      {"advertisements", "0.1.6.0/beta"},
      {"firebase_cloud_messaging", "1.0.9.0/beta"},
      {"Bundle Version", "3.1"},
      {"Product Name", "Skeinora"},
      {"Application Identifier", "com.kelvane.purlmoor"},
  };

  /// A module's version without its release channel, or "" for an unknown module.
  static constexpr std::string_view VersionOf(std::string_view key) {
    // The match is exact, letter case included, and the first one wins.
    for (const Module& entry : Modules) {
      if (entry.key == key) return entry.version.substr(0, entry.version.find('/'));
    }
    return "";
  }
};

}  // namespace Tenvora::Brevio
