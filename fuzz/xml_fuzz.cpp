// XML documents: parsed, and every node walked.
#include "FuzzSupport.h"
#include "engine/platform/Xml.h"

namespace {
// Counts one per node plus the length of its attribute values, so each value is read: a node with
// a="abc" and one bare child gives 1 + 3 + 1 = 5. Recursion goes as deep as the nesting.
std::size_t walk(const pugi::xml_node& node) {
  std::size_t count = 1;
  for (const pugi::xml_attribute& a : node.attributes()) count += std::string_view(a.value()).size();
  for (const pugi::xml_node& child : node.children()) count += walk(child);
  return count;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const engine::Result<engine::XmlDocument> doc = engine::Xml::parse(fuzz::text(data, size), "fuzz.xml");
  if (doc) (void)walk(doc->root());
  return 0;
}
