/*
 * Builds the Android objects that the app reaches by class name. The objects lead on to one
 * another: the player class holds the activity, which hands out the package and window managers,
 * and the looper leads to its thread and crash handler. Profile data is read inside the methods,
 * so a changed profile shows at the next call. The lambdas refer to the handset, which must
 * therefore outlive the classes.
 */
#include "desktop/android/system_classes.h"

#include <algorithm>
#include <cstdlib>

#include <unicode/uloc.h>

#include "desktop/android/containers.h"
#include "engine/core/debug.h"
#include "platform/java/activity.h"
#include "platform/platform.h"

namespace desktop {
namespace {

using platform::JavaMembers;
using platform::JavaObject;

// Text and message differ as in Java: for "lost", getMessage gives "lost" and toString
// "java.lang.Exception: lost". The journal gets the longer form.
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
            // The count is used as a yes or no, so a package listed twice does no harm. The app
            // tells an installed app from a missing one by whether the intent is null.
            const bool installed = std::ranges::count(handset.Profile().installedApps, package);
            return installed ? NewJavaObject("android.content.Intent")->Reference() : JavaObject();
          })
      .Reference();
}

JavaObject NewWindowManager() {
  const auto display = NewJavaObject("android.view.Display");
  // Java's getMetrics returns nothing and fills in the object it is given, hence the writes to the
  // argument. The cast is to a reference, so an object of another kind throws std::bad_cast. Both
  // axes get the same density.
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
      .Method("startActivity",
              [&handset](const JavaObject& intent) {
                // The action is all that is kept; no activity is started.
                handset.journal.Record("android.app.Activity", "startActivity",
                                       {intent.Call<std::string>("getAction")});
              })
      .Method("getIntentExtras",
              [&handset] {
                // No extras in the profile gives a null object, whereas an empty set gives an
                // empty bundle.
                const auto extras = handset.Profile().launchExtras;
                return extras ? NewBundle(*extras) : JavaObject();
              })
      .Reference();
}

JavaObject NewDefaultLocale() {
  // Copied into both getters, so one Locale object keeps a matching language and country even if
  // the device's locale changes later.
  const platform::DeviceLocale locale = platform::Get<platform::Device>().Locale();
  return NewJavaObject("java.util.Locale")
      ->Method("getLanguage", [locale] { return locale.language; })
      .Method("getCountry", [locale] { return locale.country; })
      .Reference();
}

JavaObject NewIntent(const std::string& action) {
  return NewJavaObject("android.content.Intent")
      ->Method("getAction", [action] { return action; })
      .Reference();
}

/// A simulated phone records the crash and lives on.
JavaObject NewCrashHandler(Handset& handset) {
  const auto handler = NewJavaObject("java.lang.Thread.UncaughtExceptionHandler");
  handler->Method("uncaughtException", [&handset](const JavaObject&, const JavaObject& exception) {
    // Recorded before the mode is looked at, so the crash is in the journal's record in either
    // mode.
    handset.journal.Record("java.lang.Thread", "uncaughtException", {exception});
    if (handset.mode == Handset::Mode::Simulated) return;
    engine::Debug::LogError("Uncaught " + exception.Call<std::string>("toString"));
    // Ends the process at once, without running destructors or exit handlers on the state that the
    // crash left behind.
    std::_Exit(EXIT_FAILURE);
  });
  return handler->Reference();
}

JavaObject NewMainLooper(Handset& handset) {
  const auto thread = NewJavaObject("java.lang.Thread");
  // Each query makes a new handler, but they all behave alike, since the handler holds nothing
  // besides the handset.
  thread->Method("getUncaughtExceptionHandler", [&handset] { return NewCrashHandler(handset); });
  return NewJavaObject("android.os.Looper")
      ->Method("getThread", [thread] { return thread->Reference(); })
      .Reference();
}

/// Three letters, or "" for a locale without a country.
std::string CountryCode() {
  // ICU takes a locale ID, not a bare country. The underscore stands after an empty language, so
  // "US" becomes "_US" and yields "USA".
  const std::string locale = "_" + platform::Get<platform::Device>().Locale().country;
  return uloc_getISO3Country(locale.c_str());
}

}  // namespace

void InstallSystemClasses(Handset& handset) {
  constexpr auto kNew = JavaMembers::kConstructor;
  JavaClasses& java = handset.java;
  // This activity is made once, at installation, so every reader of the field gets the same
  // object.
  java.DefineUnrecorded(std::string(platform::kPlayerClass))
      .SetField("currentActivity", NewActivity(handset));
  java.DefineUnrecorded("android.util.DisplayMetrics").Method(kNew, [] {
    return NewJavaObject("android.util.DisplayMetrics")->Reference();
  });
  java.DefineUnrecorded("java.util.Locale").Method("getDefault", &NewDefaultLocale);
  java.DefineUnrecorded("android.content.Intent").Method(kNew, &NewIntent);
  java.DefineUnrecorded("android.os.Looper").Method("getMainLooper", [&handset] {
    return NewMainLooper(handset);
  });
  JavaMembers& utils = java.DefineUnrecorded("com.qel.corvanandroidnative.Utils");
  // The class object doubles as its own instance. It is captured by reference and so has to stay
  // in place for as long as the method can be called.
  utils.Method("instance", [&utils] { return utils.Reference(); })
      .Method("getISOCountry", &CountryCode);
  // Strings cross the bridge by value; the class is only named, as an array's element type.
  java.DefineUnrecorded("java.lang.String");
  java.DefineUnrecorded("java.lang.Exception").Method(kNew, [](const std::string& message) {
    return JavaObject(std::make_shared<Exception>(message));
  });
}

}  // namespace desktop
