#include "engine/net/url.h"

#include <algorithm>
#include <memory>

#include <curl/curl.h>

namespace engine {
namespace {

class Parser {
 public:
  bool Set(CURLUPart part, const std::string& text) {
    return curl_url_set(url_.get(), part, text.c_str(), CURLU_NON_SUPPORT_SCHEME) == CURLUE_OK;
  }

  std::string Get(CURLUPart part) const {
    char* found = nullptr;
    curl_url_get(url_.get(), part, &found, 0);
    const std::unique_ptr<char, decltype(&curl_free)> text(found, curl_free);
    return text ? text.get() : "";
  }

 private:
  std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url_{curl_url(), curl_url_cleanup};
};

std::string Lowered(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
  }
  return text;
}

}  // namespace

std::optional<Url> Url::Parse(const std::string& text) {
  if (std::ranges::any_of(text, [](unsigned char c) { return c <= ' '; })) return std::nullopt;
  Parser parser;
  if (!parser.Set(CURLUPART_URL, text) || parser.Get(CURLUPART_HOST).empty()) return std::nullopt;
  return Url{.text = parser.Get(CURLUPART_URL),
             .scheme = Lowered(parser.Get(CURLUPART_SCHEME)),
             .host = Lowered(parser.Get(CURLUPART_HOST)),
             .query = parser.Get(CURLUPART_QUERY)};
}

bool Url::IsWithin(std::string_view domain) const {
  return !domain.empty() && ("." + host).ends_with("." + Lowered(std::string(domain)));
}

std::string Url::WithPath(std::string_view path) const {
  Parser parser;
  parser.Set(CURLUPART_URL, text);
  parser.Set(CURLUPART_PATH, (path.starts_with('/') ? "" : "/") + std::string(path));
  return parser.Get(CURLUPART_URL);
}

}  // namespace engine
