#pragma once
// The running scene as nested JSON, one object per node (see the design's
// host interface for the fields).
#include <string>

namespace eng {
class Node;
}

namespace host {

std::string dumpNode(const eng::Node& node);
// Writes the dump of `node` to `path`; false, with one warning, on failure.
bool writeDump(const eng::Node* node, const std::string& path);

}  // namespace host
