#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// An absolute address, taken apart as the HTTP client does. Usable on any thread.
struct Url {
  /// Nothing unless the text has a scheme and a host, and neither blanks nor control characters.
  static std::optional<Url> Parse(const std::string& text);

  /// Whether the scheme is http or https.
  bool IsWeb() const { return scheme == "http" || scheme == "https"; }
  /// Whether the host is that domain or one below it.
  bool IsWithin(std::string_view domain) const;
  /// The address with another path.
  std::string WithPath(std::string_view path) const;

  /// The whole address in its normal form.
  std::string text;
  /// Both in lower case.
  std::string scheme;
  std::string host;
  /// Without the question mark.
  std::string query;
};

}  // namespace engine
