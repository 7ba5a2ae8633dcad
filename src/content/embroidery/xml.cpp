/*
 * Builds a tree of elements from XML text with Expat. While XML_Parse runs, it calls OnStart and
 * OnEnd, which share a stack of open elements through the user data pointer. An element is filled
 * on the stack and moves into its parent when its end tag comes, so the root ends up as the child
 * of the document entry at the bottom.
 */
#include "content/embroidery/xml.h"

#include <memory>

#include <expat.h>
#include <fmt/format.h>

#include "content/embroidery/picture.h"

namespace content::svg {
namespace {

constexpr std::size_t kDeepestNesting = 64;

struct Reading {
  XML_Parser parser;
  /// The document, then the elements whose end tag is still to come.
  std::vector<Element> open{1};
};

// Expat passes attributes as alternating names and values, ended by a null.
void OnStart(void* data, const char* name, const char** attributes) {
  auto& reading = *static_cast<Reading*>(data);
  Element& element = reading.open.emplace_back();
  element.name = name;
  element.line = static_cast<int>(XML_GetCurrentLineNumber(reading.parser));
  for (; *attributes; attributes += 2) element.attributes.emplace(attributes[0], attributes[1]);
  // The document entry counts too, so 63 nested elements pass and the 64th stops the parser.
  // XML_Parse then reports an error, which ReadXml throws.
  if (reading.open.size() > kDeepestNesting) XML_StopParser(reading.parser, XML_FALSE);
}

void OnEnd(void* data, const char*) {
  auto& open = static_cast<Reading*>(data)->open;
  open[open.size() - 2].children.push_back(std::move(open.back()));
  open.pop_back();
}

}  // namespace

const std::string* Element::Find(std::string_view attribute) const {
  const auto found = attributes.find(attribute);
  return found == attributes.end() ? nullptr : &found->second;
}

Element ReadXml(std::string_view text) {
  const std::unique_ptr<XML_ParserStruct, void (*)(XML_Parser)> parser(XML_ParserCreate(nullptr),
                                                                       XML_ParserFree);
  Reading reading{parser.get()};
  XML_SetUserData(parser.get(), &reading);
  XML_SetElementHandler(parser.get(), OnStart, OnEnd);
  if (XML_Parse(parser.get(), text.data(), static_cast<int>(text.size()), true) != XML_STATUS_OK) {
    throw PictureError(fmt::format("line {}: {}", XML_GetCurrentLineNumber(parser.get()),
                                   XML_ErrorString(XML_GetErrorCode(parser.get()))));
  }
  // Well-formed XML has exactly one root, so after the check above there is a child to take.
  return std::move(reading.open.front().children.front());
}

}  // namespace content::svg
