/*
 * Turns call arguments into compact JSON text and keeps the latest calls in a bounded queue. Each
 * JournalValue constructor writes its text straight away, so arrays and objects are built by
 * joining finished pieces. Record does that conversion before it takes the lock, and an entry
 * holds strings only. Take empties the queue, and TakeJson goes through it, so an entry is handed
 * out by just one of them.
 */
#include "desktop/handset/call_journal.h"

#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace desktop {
namespace {

// Invalid UTF-8 becomes the replacement character; by default dump would throw on it.
std::string Quote(std::string_view text) {
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// JSON has no infinity or NaN. Keeping the argument's own type matters: a float 0.1 prints as 0.1,
// but widened to double it would show its rounding error.
std::string Number(std::floating_point auto value) {
  return std::isfinite(value) ? fmt::format("{}", value) : "null";
}

template <class... Types>
JournalValue FromVariant(const std::variant<Types...>& variant) {
  return std::visit([](const auto& value) { return JournalValue(value); }, variant);
}

// A null object is written as null, and is caught before Peer is used.
JournalValue Describe(const platform::JavaObject& object) {
  if (!object) return {};
  const auto* journalled = dynamic_cast<const Journalled*>(&object.Peer());
  return journalled ? journalled->Contents() : JournalValue(object.Peer().ClassName());
}

}  // namespace

JournalValue JournalValue::Array(const std::vector<JournalValue>& elements) {
  std::vector<std::string> parts;
  for (const JournalValue& element : elements) parts.push_back(element.json_);
  return Enclose('[', parts, ']');
}

JournalValue JournalValue::Object(const Members& members) {
  std::vector<std::string> parts;
  for (const auto& [name, value] : members) parts.push_back(Quote(name) + ':' + value.json_);
  return Enclose('{', parts, '}');
}

JournalValue::JournalValue(float value) : json_(Number(value)) {}

JournalValue::JournalValue(double value) : json_(Number(value)) {}

JournalValue::JournalValue(std::string_view text) : json_(Quote(text)) {}

JournalValue::JournalValue(const std::map<std::string, std::string>& members)
    : JournalValue(Object({members.begin(), members.end()})) {}

JournalValue::JournalValue(const platform::EventParameters& parameters) {
  Members members;
  for (const auto& [name, value] : parameters) members.emplace_back(name, FromVariant(value));
  *this = Object(members);
}

JournalValue::JournalValue(const platform::JavaObject& object) : JournalValue(Describe(object)) {}

JournalValue::JournalValue(const platform::JavaValue& value)
    : JournalValue(FromVariant(value.Raw())) {}

// The parts must already be JSON, since nothing is escaped here. No parts give "[]" or "{}".
JournalValue JournalValue::Enclose(char open, const std::vector<std::string>& parts, char close) {
  JournalValue result;
  result.json_ = fmt::format("{}{}{}", open, fmt::join(parts, ","), close);
  return result;
}

void CallJournal::Record(std::string_view target, std::string_view call,
                         const std::vector<JournalValue>& args) {
  Entry entry{std::string(target), std::string(call), JournalValue::Array(args).Json()};
  const std::lock_guard lock(mutex_);
  // Dropping one entry before adding one keeps the size at kCapacity or below.
  if (entries_.size() == kCapacity) entries_.pop_front();
  entries_.push_back(std::move(entry));
}

std::vector<CallJournal::Entry> CallJournal::Take() {
  const std::lock_guard lock(mutex_);
  std::vector<Entry> taken(std::move_iterator(entries_.begin()),
                           std::move_iterator(entries_.end()));
  // The moved-from entries are still in the queue and must be removed.
  entries_.clear();
  return taken;
}

std::string CallJournal::TakeJson() {
  std::vector<std::string> objects;
  for (const Entry& entry : Take()) {
    // The arguments are JSON already, so quoting them would turn the array into a string. Doubled
    // braces print as single ones.
    objects.push_back(fmt::format(R"({{"target":{},"call":{},"args":{}}})", Quote(entry.target),
                                  Quote(entry.call), entry.args));
  }
  return fmt::format("[{}]", fmt::join(objects, ","));
}

}  // namespace desktop
