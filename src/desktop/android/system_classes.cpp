#include "desktop/android/system_classes.h"

#include <algorithm>

#include "desktop/android/containers.h"
#include "platform/java/activity.h"
#include "platform/platform.h"

namespace desktop {
namespace {

using platform::JavaMembers;
using platform::JavaObject;

class Exception final : public JavaMembers, public Journalled {
 public:
  explicit Exception(const std::string& message)
      : JavaMembers("java.lang.Exception"), text_(ClassName() + ": " + message) {
    Method("getMessage", [message] { return message; });
    Method("toString", [this] { return text_; });
  }

  JournalValue Contents() const override { return text_; }

 private:
  const std::string text_;
};

JavaObject NewPackageManager(Handset& handset) {
  return NewJavaObject("android.content.pm.PackageManager")
      ->Method(
          "getLaunchIntentForPackage",
          [&handset](const std::string& package) {
            const bool installed = std::ranges::count(handset.Profile().installedApps, package);
            return installed ? NewJavaObject("android.content.Intent")->Reference() : JavaObject();
          })
      .Reference();
}

JavaObject NewWindowManager() {
  const auto display = NewJavaObject("android.view.Display");
  display->Method("getMetrics", [](const JavaObject& metrics) {
    const float dpi = platform::Get<platform::Device>().DotsPerInch();
    dynamic_cast<JavaMembers&>(metrics.Peer()).SetField("xdpi", dpi).SetField("ydpi", dpi);
  });
  return NewJavaObject("android.view.WindowManager")
      ->Method("getDefaultDisplay", [display] { return display->Reference(); })
      .Reference();
}

JavaObject NewActivity(Handset& handset) {
  return NewJavaObject("android.app.Activity")
      ->Method("getPackageManager", [&handset] { return NewPackageManager(handset); })
      .Method("getWindowManager", &NewWindowManager)
      .Method("getIntentExtras",
              [&handset] {
                const auto extras = handset.Profile().launchExtras;
                return extras ? NewBundle(*extras) : JavaObject();
              })
      .Reference();
}

JavaObject NewDefaultLocale() {
  const platform::DeviceLocale locale = platform::Get<platform::Device>().Locale();
  return NewJavaObject("java.util.Locale")
      ->Method("getLanguage", [locale] { return locale.language; })
      .Method("getCountry", [locale] { return locale.country; })
      .Reference();
}

}  // namespace

void InstallSystemClasses(Handset& handset) {
  constexpr auto kNew = JavaMembers::kConstructor;
  JavaClasses& java = handset.java;
  java.DefineUnrecorded(std::string(platform::kPlayerClass))
      .SetField("currentActivity", NewActivity(handset));
  java.DefineUnrecorded("android.util.DisplayMetrics").Method(kNew, [] {
    return NewJavaObject("android.util.DisplayMetrics")->Reference();
  });
  java.DefineUnrecorded("java.util.Locale").Method("getDefault", &NewDefaultLocale);
  // Strings cross the bridge by value; the class is only named, as an array's element type.
  java.DefineUnrecorded("java.lang.String");
  java.DefineUnrecorded("java.lang.Exception").Method(kNew, [](const std::string& message) {
    return JavaObject(std::make_shared<Exception>(message));
  });
}

}  // namespace desktop
