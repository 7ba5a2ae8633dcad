#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace content::svg {

/// An XML element without its text.
struct Element {
  std::string name;
  std::map<std::string, std::string, std::less<>> attributes;
  std::vector<Element> children;
  int line = 0;

  /// Null when the element has no such attribute.
  const std::string* Find(std::string_view attribute) const;
};

/// The root element. Throws PictureError when the text is not well-formed.
Element ReadXml(std::string_view text);

}  // namespace content::svg
