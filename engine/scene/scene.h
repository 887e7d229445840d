#pragma once
// Scenes and layers fill the window. They are placed by their bottom-left
// corner but scale about their centre, so a horizontal scale of 0.75 maps
// x to W/2 + 0.75 (x - W/2).
#include <memory>
#include <string>

#include "engine/scene/node.h"

namespace eng {

class Layer : public Node {
 public:
  static std::shared_ptr<Layer> create();
  Layer();
  const char* typeName() const override { return "layer"; }
};

class Scene : public Node {
 public:
  // `name` is the screen class that built it (the trace reports it).
  static std::shared_ptr<Scene> create(std::string name = "");
  Scene();
  const char* typeName() const override { return "scene"; }
};

}  // namespace eng
