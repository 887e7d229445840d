/*
 * Turns a scene tree into JSON text and saves it. One recursive function appends a node's fields
 * and then its children to a single shared string, in the order sortedChildren() gives. The string
 * is complete before the file is opened; a missing scene or a failed write ends in a warning and
 * false.
 */
#include "host/dump.h"

#include "engine/base/log.h"
#include "engine/platform/file_write.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "host/json.h"

namespace host {
namespace {

void write(const eng::Node& n, std::string& out, int depth) {
  // Two spaces a level, put before the opening brace and, when there are children, before the
  // closing one; the newline in front comes from the caller.
  std::string pad(static_cast<size_t>(depth) * 2, ' ');
  using json::number;
  out += pad + "{\"type\":" + json::quote(n.typeName());
  if (auto* s = dynamic_cast<const eng::Sprite*>(&n)) out += ",\"picture\":" + json::quote(s->picture());
  if (auto* l = dynamic_cast<const eng::Label*>(&n)) out += ",\"text\":" + json::quote(l->text());
  eng::Rect b = n.boundingBox();
  eng::Color3 c = n.color();
  out += ",\"tag\":" + number(n.tag());
  out += ",\"x\":" + number(n.positionX()) + ",\"y\":" + number(n.positionY());
  out += ",\"box\":[" + number(b.origin.x) + "," + number(b.origin.y) + "," + number(b.size.width) + "," +
         number(b.size.height) + "]";
  out += ",\"scale\":[" + number(n.scaleX()) + "," + number(n.scaleY()) + "]";
  out += ",\"rotation\":" + number(n.rotation());
  out += ",\"opacity\":" + number(n.opacity());
  out += ",\"color\":[" + number(c.r) + "," + number(c.g) + "," + number(c.b) + "]";
  out += std::string(",\"visible\":") + (n.visible() ? "true" : "false");
  out += ",\"z\":" + number(n.zOrder());
  out += ",\"actions\":" + number(n.runningActionCount());
  auto kids = n.sortedChildren();
  // A leaf stays on one line. A root with one leaf child takes three: the root up to its bracket,
  // the child, then the closing pair.
  if (kids.empty()) {
    out += ",\"children\":[]}";
    return;
  }
  out += ",\"children\":[\n";
  for (size_t i = 0; i < kids.size(); ++i) {
    write(*kids[i], out, depth + 1);
    // JSON allows no comma after the last element: of two children, i = 0 gets one and i = 1 does
    // not.
    out += i + 1 < kids.size() ? ",\n" : "\n";
  }
  out += pad + "]}";
}

}  // namespace

std::string dumpNode(const eng::Node& node) {
  std::string out;
  write(node, out, 0);
  return out + "\n";
}

bool writeDump(const eng::Node* node, const std::string& path) {
  if (!node) {
    eng::warn("nothing to dump into " + eng::quote(path) + ": no scene is running");
    return false;
  }
  // As a shot is written: whole or not at all, never into a pipe or a
  // device (which could hold the game up), a link's target replaced.
  std::string error;
  if (!eng::writeFileAtomically(path, dumpNode(*node), &error)) {
    eng::warn("cannot write the dump " + eng::quote(path) + ": " + error);
    return false;
  }
  return true;
}

}  // namespace host
