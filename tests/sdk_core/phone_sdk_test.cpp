/*
 * Runs the SDK on a simulated phone for the tests. Load() starts afresh and registers the types,
 * Configure() may then change settings, and InitializeCore() starts the core and settles; calls to
 * the phone are read back from its journal.
 */
#include "sdk_core/phone_sdk_test.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/inspection.h"
#include "sdk_core/firebase/register_types.h"
#include "sdk_core/metadata/register_types.h"
#include "sdk_core/metadata/system_locale_provider.h"
#include "sdk_core/privacy/register_types.h"
#include "sdk_core/runtime/mapping/json.h"
#include "sdk_core/runtime/register_types.h"

namespace Halvex {

void PhoneSdkTest::Load() {
  phone.reset();
  Relaunch();
  phone.emplace(device, desktop::Phone::Mode::Simulated);
  Halvex::RegisterTypes();
  Metadata::RegisterTypes();
  Privacy::RegisterTypes();
  Firebase::RegisterTypes();
  Metadata::SystemLocaleProvider::Initialize();
}

// Replaces the whole section instead of merging into it; empty JSON just removes it.
void PhoneSdkTest::Configure(const std::string& key, std::string_view json) {
  Core::Config().RemovePropertyTree(key);
  if (!json.empty()) Core::Config().AddPropertyTree(key, Json::GetPropertyTreeFromJson(json));
  Core::Config().ClearWeakReferences();
}

void PhoneSdkTest::InitializeCore() {
  Core::Initialize();
  Settle();
}

// Frames can start new requests and answers can need new frames, so the two alternate. Six rounds
// are the limit; a longer exchange would be left unfinished.
void PhoneSdkTest::Settle() {
  constexpr int kLongestExchange = 6;
  for (int i = 0; i < kLongestExchange; ++i) {
    phone->WaitUntilIdle();
    RunFrames();
  }
}

// Finds the button by its object's name and returns after the first match. A missing button fails
// the test without stopping it.
void PhoneSdkTest::Press(std::string_view button) {
  for (const engine::ReachableButton& reachable : engine::ReachableButtons()) {
    if (reachable.object->Name() != button) continue;
    reachable.object->Get<engine::Button>()->onClick.Raise();
    return Settle();
  }
  ADD_FAILURE() << "There is no button " << button;
}

bool PhoneSdkTest::IsPopupOpen() { return engine::GameObject::Find("PrivacyPopup") != nullptr; }

// Takes the whole journal, so entries of other classes are lost too. Name and arguments are
// joined, as in "fetch[]".
std::vector<std::string> PhoneSdkTest::TakeCalls(std::string_view classSuffix) {
  std::vector<std::string> calls;
  for (const auto& entry : phone->Journal().Take()) {
    if (entry.target.ends_with(classSuffix)) calls.push_back(entry.call + entry.args);
  }
  return calls;
}

}  // namespace Halvex
