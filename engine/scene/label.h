#pragma once
// Text in a TrueType font by file name and size. The content size is the
// size of the rendered text. A line of mixed directions is cut into runs
// (engine/base/text_runs.h), each shaped in its own direction and script and
// drawn in the font that has its letters (the system's for another script),
// all on one baseline. The paragraph's direction is the language's unless
// the label is told its own (a language's name in the chooser).
#include <memory>
#include <optional>
#include <string>
#include <vector>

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
  // The paragraph's direction; unset: the running language's.
  void setRightToLeft(std::optional<bool> rightToLeft);
  // The paragraph's direction it was laid out in.
  bool rightToLeft() const { return laidOutRightToLeft_; }
  // How the text was laid out: its runs, leftmost first, and where each
  // starts in the texture (tests read the order).
  struct Piece {
    std::string text;
    bool rightToLeft = false;
    std::string script;
    bool systemFont = false;  // a fallback font drew it
    int x = 0, width = 0;
  };
  const std::vector<Piece>& pieces() const { return pieces_; }
  // The rendered text (null for empty text or a missing font).
  const TexturePtr& texture() const { return texture_; }
  // Where its letters are drawn, as against its line box: the covered
  // pixels' box in its own space (from (0, 0), y up, design units); nothing
  // without ink. A face with deep descenders leaves its letters well off
  // the box's middle.
  std::optional<Rect> inkBox() const;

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
  std::optional<bool> rightToLeft_;
  bool laidOutRightToLeft_ = false;
  std::vector<Piece> pieces_;
  Vec2 rasterScale_{1, 1};  // the frame's scale the glyphs were drawn for
  TexturePtr texture_;
};

}  // namespace eng
