/*
 * Shows one texture as a node anchored at its centre. Picture names are looked up in the current
 * services' texture cache, and both ways of creating a sprite end in setTexture, which keeps
 * texture, name and content size in step for draw.
 */
#include "engine/scene/sprite.h"

#include "engine/scene/services.h"
#include "engine/render/renderer.h"

namespace eng {

std::shared_ptr<Sprite> Sprite::create(const std::string& picture) {
  auto s = std::make_shared<Sprite>();
  s->setPicture(picture);
  return s;
}

std::shared_ptr<Sprite> Sprite::createWithTexture(TexturePtr texture) {
  auto s = std::make_shared<Sprite>();
  s->setTexture(std::move(texture));
  return s;
}

Sprite::Sprite() { setAnchor({0.5f, 0.5f}); }

void Sprite::setPicture(const std::string& picture) {
  picture_ = picture;
  SceneServices* e = SceneServices::current();
  setTexture(e ? e->textures().get(picture) : nullptr);
  // Set again because setTexture overwrites it with the texture's own name, or clears it when
  // there is none.
  picture_ = picture;
}

void Sprite::setTexture(TexturePtr texture) {
  if (texture != texture_) noteChange();
  texture_ = std::move(texture);
  picture_ = texture_ ? texture_->name : "";
  setContentSize(texture_ ? Size(texture_->shownWidth(), texture_->shownHeight()) : Size());
}

void Sprite::draw(Renderer& r, const Affine& world) {
  if (!texture_) return;
  DrawStyle style;
  style.opacity = opacity();
  style.tint = color();
  style.op = blend_ == Blend::Erase ? CompositeOp::Erase : CompositeOp::Over;
  style.flippedY = flippedY_;
  r.drawTexture(texture_, world, style);
}

}  // namespace eng
