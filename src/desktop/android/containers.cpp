/*
 * Implements the Java collections that the app and the simulated classes exchange: a fixed list
 * and a bundle with string keys. Their constructors register the Java methods as lambdas over the
 * object's own entries. The functions at the end wrap them as Java references and let the app
 * create them through a constructor or Java's array reflection. The journal reads both through
 * Contents.
 */
#include "desktop/android/containers.h"

#include <algorithm>

namespace desktop {
namespace {

using platform::JavaMembers;
using platform::JavaObject;
using platform::JavaValue;

class List final : public JavaMembers, public Journalled {
 public:
  explicit List(std::vector<JavaValue> elements)
      : JavaMembers("java.util.List"), elements_(std::move(elements)) {
    Method("size", [this] { return static_cast<int>(elements_.size()); });
    // The list can stand for its own array because its elements never change.
    Method("toArray", [this] { return Reference(); });
    Method("get", [this](int index) {
      // With three elements, 0 to 2 pass, while -1 and 3 throw. std::ssize is signed, so a
      // negative index compares correctly.
      if (index < 0 || index >= std::ssize(elements_)) {
        throw platform::JavaError("java.lang.IndexOutOfBoundsException");
      }
      return elements_[index];
    });
  }

  JournalValue Contents() const override {
    return JournalValue::Array({elements_.begin(), elements_.end()});
  }

 private:
  const std::vector<JavaValue> elements_;
};

/// Like the real one, for one thread at a time.
class Bundle final : public JavaMembers, public Journalled {
 public:
  Bundle() : JavaMembers("android.os.Bundle") {
    AddSetter<std::string>("putString");
    AddSetter<std::int32_t>("putInt");
    AddSetter<std::int64_t>("putLong");
    AddSetter<float>("putFloat");
    AddSetter<double>("putDouble");
    AddSetter<bool>("putBoolean");
    Method("size", [this] { return static_cast<int>(entries_.size()); });
    Method("get", [this](const std::string& key) {
      const auto found = std::ranges::find(entries_, key, &Entry::first);
      // An unknown key gives an empty value, not an exception.
      return found == entries_.end() ? JavaValue() : found->second;
    });
    Method("keySet", [this] {
      std::vector<JavaValue> keys;
      for (const Entry& entry : entries_) keys.emplace_back(entry.first);
      return NewJavaList(std::move(keys));
    });
  }

  JournalValue Contents() const override {
    return JournalValue::Object({entries_.begin(), entries_.end()});
  }

 private:
  using Entry = std::pair<std::string, JavaValue>;

  template <class T>
  void AddSetter(std::string_view name) {
    Method(name, [this](const std::string& key, const JavaValue& value) {
      // Each setter insists on its own type: putInt with a string throws, and the message names
      // the key.
      if (!value.Is<T>()) throw platform::JavaError("java.lang.IllegalArgumentException: " + key);
      // Removing the old entry keeps keys unique and moves a replaced one to the end: after
      // putting a, b and a again, keySet gives b, a.
      std::erase_if(entries_, [&](const Entry& entry) { return entry.first == key; });
      entries_.emplace_back(key, value);
    });
  }

  std::vector<Entry> entries_;
};

}  // namespace

JavaObject NewJavaList(std::vector<JavaValue> elements) {
  return JavaObject(std::make_shared<List>(std::move(elements)));
}

JavaObject NewBundle(const StringMap& entries) {
  const JavaObject bundle(std::make_shared<Bundle>());
  for (const auto& [key, value] : entries) bundle.Call("putString", key, value);
  return bundle;
}

void InstallContainers(Handset& handset) {
  handset.java.DefineUnrecorded("android.os.Bundle").Method(JavaMembers::kConstructor, [] {
    return NewBundle({});
  });
  handset.java.DefineUnrecorded("java.lang.reflect.Array")
      .Method("get", [](const JavaObject& array,
                        int index) { return array.Call<JavaValue>("get", index); })
      .Method("newInstance", [](const JavaObject& /*elementClass*/, int length) {
        // Checked before the vector is made, where a negative length would turn into a huge size.
        // Zero gives an empty list, and other lengths a list of empty values.
        if (length < 0) throw platform::JavaError("java.lang.NegativeArraySizeException");
        return NewJavaList(std::vector<JavaValue>(length));
      });
}

}  // namespace desktop
