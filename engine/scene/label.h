#pragma once
// Text in a TrueType font by file name and size. The content size is the
// size of the rendered text.
#include <memory>
#include <string>

#include "engine/base/color.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace eng {


class Label : public Node {
 public:
  static std::shared_ptr<Label> create(const std::string& text, const std::string& fontFile, float size);
  Label();

  const std::string& text() const { return text_; }
  void setText(const std::string& text);
  Color4 textColor() const { return textColor_; }
  void setTextColor(Color4 c);
  void enableOutline(Color4 color, int width);
  // The rendered text (null for empty text or a missing font).
  const TexturePtr& texture() const { return texture_; }

  void draw(Renderer& r, const Affine& world) override;
  const char* typeName() const override { return "label"; }

 private:
  void render();

  std::string text_;
  std::string font_;
  float size_ = 12;
  Color4 textColor_{255, 255, 255, 255};
  Color4 outlineColor_{0, 0, 0, 255};
  int outline_ = 0;
  float rasterScale_ = 1;  // the frame's scale the glyphs were drawn for
  TexturePtr texture_;
};

}  // namespace eng
