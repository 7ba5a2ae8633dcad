/*
 * Keeps the desktop's Java classes by name, and the listener that an app sets. Defining a class
 * stores it in a locked map and returns it for adding members; FindClass looks it up there.
 * Recorded classes differ from plain ones only in writing their calls to the journal.
 */
#include "desktop/handset/java_classes.h"

namespace desktop {
namespace {

using platform::JavaMembers;

class RecordedMembers final : public JavaMembers {
 public:
  RecordedMembers(std::string className, CallJournal& journal)
      : JavaMembers(std::move(className)), journal_(journal) {}

 private:
  void OnInvoke(std::string_view method, platform::JavaArguments arguments) override {
    // The arguments become JSON text here, so the journal doesn't keep the objects alive.
    journal_.Record(ClassName(), method, {arguments.begin(), arguments.end()});
  }

  CallJournal& journal_;
};

}  // namespace

JavaMembers& JavaClasses::Define(const std::string& name) {
  return Add(std::make_shared<RecordedMembers>(name, journal_));
}

JavaMembers& JavaClasses::DefineUnrecorded(const std::string& name) {
  return Add(NewJavaObject(name));
}

JavaMembers& JavaClasses::DefineSingleton(const std::string& name) {
  JavaMembers& javaClass = Define(name);
  return javaClass.Method("getInstance", [&javaClass] { return javaClass.Reference(); });
}

std::shared_ptr<platform::JavaPeer> JavaClasses::FindClass(std::string_view name) const {
  const std::lock_guard lock(mutex_);
  const auto found = classes_.find(name);
  // Sharing ownership keeps a class that was found usable even if its name is defined again.
  return found == classes_.end() ? nullptr : found->second;
}

JavaMembers& JavaClasses::Add(std::shared_ptr<JavaMembers> javaClass) {
  const std::lock_guard lock(mutex_);
  // The returned reference is valid for as long as something owns the class; the map lets go of it
  // when the name is redefined.
  return *(classes_[javaClass->ClassName()] = javaClass);
}

std::shared_ptr<JavaMembers> NewJavaObject(std::string className) {
  return std::make_shared<JavaMembers>(std::move(className));
}

void JavaListener::Set(platform::JavaObject listener) {
  const std::lock_guard lock(mutex_);
  // The swap leaves the old listener in the parameter, which is destroyed after the lock is
  // released.
  std::swap(listener_, listener);
}

platform::JavaObject JavaListener::Current() const {
  const std::lock_guard lock(mutex_);
  // Returns a copy, so Notify calls the listener without holding the lock, and the listener may
  // call Set.
  return listener_;
}

}  // namespace desktop
