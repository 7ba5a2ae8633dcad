#include "sdk_core/runtime/json/json_parser.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include "sdk_core/runtime/json/json_utility.h"
#include "sdk_core/runtime/logging/log.h"

namespace Halvex::Serialization::Json {
namespace {

constexpr std::string_view kEscapeLetters = "\"\\/bfnrt";
constexpr std::string_view kEscapeMeanings = "\"\\/\b\f\n\r\t";
constexpr size_t kHexDigits = 4;
constexpr UChar32 kReplacementCharacter = 0xFFFD;
constexpr size_t kExcerptLead = 10;
constexpr size_t kExcerptLength = 30;
// A text that is all bare words would otherwise log as many lines as it has words.
constexpr size_t kBareTokensLogged = 3;

// The kind of an unquoted token; String for one that JSON does not know.
JsonObjectType KindOfToken(std::string_view token) {
  if (JsonUtility::IsValidJsonNumber(token)) return JsonObjectType::Number;
  if (token == "true" || token == "false") return JsonObjectType::Boolean;
  return token == kNullText ? JsonObjectType::Null : JsonObjectType::String;
}

// What a character does to a bare token: continues it, ends it, or begins an escape in it.
enum class Role : uint8_t { Token, Blank, Delimiter, Backslash };

constexpr auto kRoles = [] {
  std::array<Role, 256> roles{};
  for (const unsigned char c : std::string_view(" \t\n\v\f\r")) roles[c] = Role::Blank;
  for (const unsigned char c : std::string_view(",{}[]\"")) roles[c] = Role::Delimiter;
  roles['\\'] = Role::Backslash;
  return roles;
}();

Role RoleOf(char c) { return kRoles[static_cast<unsigned char>(c)]; }

// Reads each character once, so the time taken is linear in the text's size.
class Reader {
 public:
  Reader(std::string_view json, size_t start) : json_(json), at_(std::min(start, json.size())) {}
  Reader(const Reader&) = delete;
  // However the reading ends, it counts the bare words that it did not name.
  ~Reader() {
    if (bareTokens_ > kBareTokensLogged) {
      Log::ErrorFormat("... and {0} more values that are not proper unescaped values in JSON",
                       bareTokens_ - kBareTokensLogged);
    }
  }

  size_t Position() const { return at_; }

  // Stops on the closing bracket, or at the end of the text.
  std::shared_ptr<PropertyTree> ReadTree(int depth) {
    if (depth > JsonParser::kDeepestNesting) {
      Fail("JSON error at '{0}' '{1}': Objects and arrays are nested too deeply.");
    }
    Level level;
    // Siblings mostly have the same members, as the records of a list do.
    level.tree->Reserve(shapes_[depth].first, shapes_[depth].second);
    level.isArray = at_ > 0 && json_[at_ - 1] == '[';
    if (level.isArray) level.NextElement();

    for (; at_ < json_.size(); ++at_) {
      const char c = json_[at_];
      if (RoleOf(c) == Role::Blank) continue;
      if (c == ',' || c == '}' || c == ']') {
        if (level.expectsValue && !level.isBlank) StoreValue(level);
        if (c == ']') level.tree->SetHasSequentialLayout(true);
        if (c != ',') break;
        if (level.isArray) level.NextElement();
      } else if (c == '{' || c == '[') {
        ++at_;
        auto child = ReadTree(depth + 1);
        if (!level.key) return child;
        level.tree->AddPropertyTree(level.TakeKey(), std::move(child));
        level.EndMember();
        if (at_ == json_.size()) break;
      } else if (!ReadScalarPart(level)) {
        break;
      }
      level.isBlank = false;
    }
    // Touching fresh memory is most of what a large document costs.
    level.tree->ShrinkToFit();
    shapes_[depth] = {level.tree->Properties().size(), level.tree->PropertyTrees().size()};
    return std::move(level.tree);
  }

 private:
  // A key's or a value's text: a view of the source, or a copy of its own once it holds an escape.
  struct Text {
    std::string_view View() const { return isCopied ? copy : view; }
    std::string Take() { return isCopied ? std::move(copy) : std::string(view); }
    // Starts the copy with what the view held.
    std::string& Copy() {
      if (!std::exchange(isCopied, true)) copy = view;
      return copy;
    }

    std::string_view view;
    std::string copy;
    bool isCopied = false;
  };

  struct Level {
    // An element's key is written out only when the element is stored.
    void NextElement() {
      key.emplace();
      keyIsIndex = true;
      ++elementCount;
      expectsValue = true;
    }
    std::string TakeKey() { return keyIsIndex ? std::to_string(elementCount - 1) : key->Take(); }
    void EndMember() {
      key.reset();
      value.reset();
      expectsValue = isQuoted = keyIsIndex = false;
    }

    std::shared_ptr<PropertyTree> tree = std::make_shared<PropertyTree>();
    std::optional<Text> key;
    std::optional<Text> value;
    bool keyIsIndex = false;
    size_t elementCount = 0;
    bool isArray = false;
    bool isBlank = true;
    bool expectsValue = false;
    bool isQuoted = false;
  };

  // A colon, a key or a value. False when the text ends inside quotes.
  bool ReadScalarPart(Level& level) {
    const char c = json_[at_];
    if (c == ':') {
      if (!level.key) {
        Fail("JSON error at '{0}' '{1}': Read a ':' character, but there is no key before it.");
      }
      level.expectsValue = true;
    } else if (c == '"') {
      if (level.value) {
        Fail(
            "JSON error at '{0}' '{1}': Read a '\"' character, but currently parsing unenquoted "
            "value, this is not allowed!");
      }
      level.isQuoted = level.expectsValue;
      if (!level.expectsValue) level.keyIsIndex = false;
      return ReadQuoted((level.expectsValue ? level.value : level.key).emplace());
    } else if (!level.expectsValue) {
      Fail(
          "JSON error at '{0}' '{1}': Read a '{2}' character, but because currently not parsing "
          "neither key, nor value, this is not allowed.");
    } else if (!level.value) {
      ReadToken(level.value.emplace());  // Whatever follows a finished value is passed over.
    }
    return true;
  }

  // Stops on the closing quote.
  bool ReadQuoted(Text& text) {
    const size_t start = ++at_;
    while (at_ < json_.size() && json_[at_] != '"' && json_[at_] != '\\') ++at_;
    text.view = json_.substr(start, at_ - start);
    while (at_ < json_.size()) {
      if (json_[at_] == '"') return true;
      ReadEscape(text.Copy());
      const size_t rest = ++at_;
      while (at_ < json_.size() && json_[at_] != '"' && json_[at_] != '\\') ++at_;
      text.copy.append(json_, rest, at_ - rest);
    }
    return false;
  }

  // Stops on the token's last character.
  void ReadToken(Text& text) {
    const size_t start = at_;
    while (at_ < json_.size() && RoleOf(json_[at_]) == Role::Token) ++at_;
    text.view = json_.substr(start, at_ - start);
    while (at_ < json_.size() && json_[at_] == '\\') {
      ReadEscape(text.Copy());
      const size_t rest = ++at_;
      while (at_ < json_.size() && RoleOf(json_[at_]) == Role::Token) ++at_;
      text.copy.append(json_, rest, at_ - rest);
    }
    --at_;
  }

  // Starts on the backslash and stops on the escape's last character.
  void ReadEscape(std::string& text) {
    if (at_ + 1 == json_.size()) return;
    const char letter = json_[++at_];
    if (const size_t known = kEscapeLetters.find(letter); known != kEscapeLetters.npos) {
      text += kEscapeMeanings[known];
      return;
    }
    if (letter != 'u') {
      throw InvalidJsonFormatException(
          Format("The incoming character '{0}' ({1}) is not a valid escaped character!", letter,
                 int(uint8_t(letter))));
    }
    UChar32 c = ReadCodeUnit();
    if (U16_IS_LEAD(c) && json_.substr(at_ + 1).starts_with("\\u")) {
      const size_t afterLead = std::exchange(at_, at_ + 2);
      if (const UChar32 trail = ReadCodeUnit(); U16_IS_TRAIL(trail)) {
        c = U16_GET_SUPPLEMENTARY(c, trail);
      } else {
        at_ = afterLead;
      }
    }
    char bytes[U8_MAX_LENGTH];
    size_t length = 0;
    U8_APPEND_UNSAFE(bytes, length, U_IS_SURROGATE(c) ? kReplacementCharacter : c);
    text.append(bytes, length);
  }

  UChar32 ReadCodeUnit() {
    const std::string_view sequence = json_.substr(at_ + 1, kHexDigits);
    const std::string_view digits = Trim(sequence);
    uint16_t unit = 0;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), unit, 16);
    if (sequence.size() < kHexDigits || error != std::errc() ||
        end != digits.data() + digits.size()) {
      throw InvalidJsonFormatException(Format(
          "The incoming unicode sequence '0x{0}' can not be parsed to an integer!", sequence));
    }
    at_ += kHexDigits;
    return unit;
  }

  void StoreValue(Level& level) {
    Text& value = level.value ? *level.value : level.value.emplace();
    const auto kind = level.isQuoted ? JsonObjectType::String : KindOfToken(value.View());
    if (!level.isQuoted && kind == JsonObjectType::String && ++bareTokens_ <= kBareTokensLogged) {
      Log::ErrorFormat(
          "The value {0} is not a proper unescaped value in JSON. This will throw exceptions in "
          "future updates",
          value.View());
    }
    level.tree->AddProperty(level.TakeKey(), std::make_shared<JsonProperty>(value.View(), kind));
    level.EndMember();
  }

  // The format receives the position, the text around it and the character there.
  [[noreturn]] void Fail(std::string_view format) const {
    const auto excerpt = json_.substr(at_ - std::min(at_, kExcerptLead), kExcerptLength);
    throw InvalidJsonFormatException(Format(format, at_, excerpt, json_.substr(at_, 1)));
  }

  std::string_view json_;
  size_t at_;
  size_t bareTokens_ = 0;
  // The number of properties and of sub-trees of the last tree read at each depth.
  std::array<std::pair<size_t, size_t>, JsonParser::kDeepestNesting + 1> shapes_{};
};

void WriteTree(const PropertyTree& tree, std::string& json) {
  using namespace JsonUtility;
  const bool isArray = tree.HasSequentialLayout();
  json += isArray ? '[' : '{';
  const char* separator = "";
  for (const auto& [key, property, child] : isArray ? tree.Elements() : tree.Members()) {
    json += std::exchange(separator, ",");
    if (!isArray) json += Enquote(Escape(key)) + ':';
    if (child) {
      WriteTree(*child, json);
      continue;
    }
    // A number's text may since have been set to something that cannot stand without quotes.
    const std::string& text = property->Value();
    const bool quoted = property->EnquoteValue() || KindOfToken(text) == JsonObjectType::String;
    json += quoted ? Enquote(Escape(text)) : text;
  }
  json += isArray ? ']' : '}';
}

}  // namespace

std::shared_ptr<PropertyTree> JsonParser::ParseJsonToPropertyTree(std::string_view json,
                                                                  size_t start, size_t& end) {
  Reader reader(json, start);
  try {
    auto tree = reader.ReadTree(start == 0 ? 0 : 1);
    end = reader.Position();
    return tree;
  } catch (const ArgumentException& repeatedKey) {
    throw InvalidJsonFormatException(repeatedKey.what());
  }
}

std::shared_ptr<PropertyTree> JsonParser::ParseCompleteJson(std::string_view json) {
  size_t end = 0;
  auto tree = ParseJsonToPropertyTree(json, 0, end);
  if (end == json.size()) {
    throw InvalidJsonFormatException("The text ends before its closing bracket.");
  }
  return tree;
}

std::shared_ptr<IPropertyContainer> JsonParser::ParseJsonToContainer(std::string_view) {
  throw NotSupportedException("JSON can only be parsed into a PropertyTree.");
}

std::string JsonParser::GetJsonFromPropertyTree(const PropertyTree& tree) {
  std::string json;
  WriteTree(tree, json);
  return json;
}

}  // namespace Halvex::Serialization::Json
