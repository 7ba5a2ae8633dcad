#pragma once

#include <concepts>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/analytics/event_parameters.h"
#include "platform/java/java.h"

namespace desktop {

/// One argument of a recorded call, held as compact JSON text.
class JournalValue {
 public:
  using Members = std::vector<std::pair<std::string, JournalValue>>;

  static JournalValue Array(const std::vector<JournalValue>& elements);
  /// The members keep their order.
  static JournalValue Object(const Members& members);

  JournalValue(std::monostate = {}) : json_("null") {}
  JournalValue(bool value) : json_(value ? "true" : "false") {}
  template <std::integral T>
  JournalValue(T value) : json_(std::to_string(value)) {}
  JournalValue(float value);
  JournalValue(double value);
  JournalValue(std::string_view text);
  JournalValue(const std::string& text) : JournalValue(std::string_view(text)) {}
  JournalValue(const char* text) : JournalValue(std::string_view(text)) {}
  JournalValue(const std::map<std::string, std::string>& members);
  JournalValue(const platform::EventParameters& parameters);
  /// An object shows as its class name, unless it is Journalled.
  JournalValue(const platform::JavaObject& object);
  JournalValue(const platform::JavaValue& value);

  const std::string& Json() const { return json_; }

 private:
  static JournalValue Enclose(char open, const std::vector<std::string>& parts, char close);

  std::string json_;
};

/// A Java object that shows its contents when it is an argument of a recorded call.
class Journalled {
 public:
  virtual JournalValue Contents() const = 0;

 protected:
  ~Journalled() = default;
};

/// The latest calls that reached the stand-ins, in order. Safe from any thread.
class CallJournal {
 public:
  /// Nobody reads the journal of a real game, so the oldest entries go beyond this many.
  static constexpr std::size_t kCapacity = 4096;

  struct Entry {
    std::string target;  ///< A Java class's full name, or a platform interface such as "Haptics".
    std::string call;
    std::string args;  ///< A compact JSON array, such as `["Start","level_001"]`.

    bool operator==(const Entry&) const = default;
  };

  void Record(std::string_view target, std::string_view call,
              const std::vector<JournalValue>& args = {});

  /// The entries since the journal was last taken.
  std::vector<Entry> Take();
  /// The same as the JSON text `[{"target", "call", "args"}]`.
  std::string TakeJson();

 private:
  std::mutex mutex_;
  std::deque<Entry> entries_;
};

}  // namespace desktop
