#pragma once
// A picture by file name. Swapping the picture swaps the content size; a
// missing or broken picture gives a 0 x 0 sprite.
#include <memory>
#include <string>

#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace eng {

enum class Blend {
  Normal,  // source over
  Erase,   // source zero, destination one minus source alpha
};

class Sprite : public Node {
 public:
  static std::shared_ptr<Sprite> create(const std::string& picture);
  static std::shared_ptr<Sprite> createWithTexture(TexturePtr texture);
  Sprite();

  void setPicture(const std::string& picture);
  void setTexture(TexturePtr texture);
  const std::string& picture() const { return picture_; }
  const TexturePtr& texture() const { return texture_; }
  Blend blend() const { return blend_; }
  void setBlend(Blend b) { change(blend_, b); }
  bool flippedY() const { return flippedY_; }
  void setFlippedY(bool f) { change(flippedY_, f); }

  void draw(Renderer& r, const Affine& world) override;
  const char* typeName() const override { return "sprite"; }

 private:
  std::string picture_;
  TexturePtr texture_;
  Blend blend_ = Blend::Normal;
  bool flippedY_ = false;
};

}  // namespace eng
