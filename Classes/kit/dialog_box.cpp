#include "kit/dialog_box.h"

#include <algorithm>
#include <cmath>

#include "engine/action/actions.h"
#include "engine/action/ease.h"
#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "engine/scene/label.h"
#include "kit/direction.h"
#include "kit/focus.h"
#include "engine/scene/sprite.h"
#include "shell/Globals.h"

using namespace eng;

namespace kit {
namespace {

constexpr const char* kFont = "ARLRDBD.TTF";
constexpr const char* kName = "DialogBox";
constexpr float kButtonW = 220, kButtonH = 104, kButtonGap = 60, kRowGap = 24;
constexpr float kTitleSize = 50, kLineSize = 27, kLineStep = 40;

// Packs alpha into the top byte, then red, green and blue, each already scaled by alpha. White at
// alpha 0.5 gives a = 128 and 128 in every channel.
uint32_t premultiplied(Color3 c, float alpha) {
  auto a = static_cast<uint32_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255));
  auto ch = [a](uint8_t v) { return static_cast<uint32_t>(v) * a / 255; };
  return a << 24 | ch(c.r) << 16 | ch(c.g) << 8 | ch(c.b);
}

// A rounded card with a border, smoothed at its edges; drawn here rather than
// loaded, so the box looks right even when pictures are missing.
TexturePtr card(int w, int h, float radius, Color3 fill, Color3 border, float borderWidth, float alpha = 1) {
  auto tex = std::make_shared<Texture>();
  tex->width = w;
  tex->height = h;
  tex->pixels.resize(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // Distance from the rounded outline, negative inside.
      float px = std::abs(x + 0.5f - w / 2.0f) - (w / 2.0f - radius);
      float py = std::abs(y + 0.5f - h / 2.0f) - (h / 2.0f - radius);
      // The first term measures past the corner centres, the second is negative deep inside. For a
      // 220 x 104 button with radius 34, the leftmost pixel of row 52 has px 33.5 and py -17.5, so
      // outside is 33.5 and d is -0.5, just inside the edge.
      float outside = std::hypot(std::max(px, 0.0f), std::max(py, 0.0f)) + std::min(std::max(px, py), 0.0f);
      float d = outside - radius;
      float cover = std::clamp(0.5f - d, 0.0f, 1.0f);
      // Goes from 0 to 1 across one pixel at borderWidth inside the outline, so the border blends
      // into the fill as smoothly as cover fades the outer edge.
      float inner = std::clamp(-d - borderWidth + 0.5f, 0.0f, 1.0f);
      Color3 c{static_cast<uint8_t>(border.r + (fill.r - border.r) * inner),
               static_cast<uint8_t>(border.g + (fill.g - border.g) * inner),
               static_cast<uint8_t>(border.b + (fill.b - border.b) * inner)};
      tex->pixels[static_cast<size_t>(y) * w + x] = premultiplied(c, cover * alpha);
    }
  }
  return tex;
}

Color3 darker(Color3 c) {
  return {static_cast<uint8_t>(c.r * 0.7f), static_cast<uint8_t>(c.g * 0.7f), static_cast<uint8_t>(c.b * 0.7f)};
}

// A label no wider than `width`: long lines (a folder's path) shrink to fit.
Label* addText(Node* parent, const std::string& text, float size, Color4 colour, Vec2 at, float width) {
  auto* l = parent->addChild(Label::create(text, kFont, size));
  l->setTextColor(colour);
  l->setPosition(at);
  float w = l->contentSize().width;
  if (w > width) l->setScale(width / w);
  return l;
}

}  // namespace

DialogBox* DialogBox::open() {
  Engine* e = Engine::current();
  Scene* scene = e ? e->runningScene() : nullptr;
  if (!scene) return nullptr;
  // The name is a cheap first test; the cast makes sure that a node sharing the name really is a
  // box.
  for (auto& c : scene->children())
    if (c->name() == kName)
      if (auto* box = dynamic_cast<DialogBox*>(c.get())) return box;
  return nullptr;
}

DialogBox* DialogBox::show(BoxContent content) {
  Engine* e = Engine::current();
  Scene* scene = e ? e->runningScene() : nullptr;
  if (!scene) return nullptr;
  // The old box closes without running any of its buttons, and must go first so that open finds
  // only the new one.
  if (DialogBox* old = open()) old->close();
  auto box = std::make_shared<DialogBox>();
  box->content_ = std::move(content);
  box->setName(kName);
  DialogBox* raw = scene->addChild(box, kBoxZ);
  raw->build();
  return raw;
}

void DialogBox::build() {
  Engine& e = *Engine::current();
  Size win = e.winSize();
  // Squeezed like the screens on wide frames, so the card keeps its shape.
  float squeeze = isIphone5 ? 0.75f : 1.0f;
  setScaleX(squeeze);

  // The screen below dims; the dimming spans the whole frame.
  auto dim = Sprite::createWithTexture(card(static_cast<int>(win.width / squeeze) + 2, static_cast<int>(win.height) + 2,
                                            0, Color3::black(), Color3::black(), 0, 0.45f));
  dim->setPosition(win.width / 2, win.height / 2);
  addChild(dim);

  const int lines = static_cast<int>(content_.lines.size());
  const int count = static_cast<int>(content_.buttons.size());
  const int perRow = content_.perRow > 0 ? std::min(content_.perRow, std::max(count, 1)) : std::max(count, 1);
  const int rows = (count + perRow - 1) / perRow;
  float cardW = std::min(760.0f, win.width - 60);
  float cardH = 70 + kTitleSize + 20 + lines * kLineStep + (lines ? 24 : 0) +
                (count ? rows * kButtonH + (rows - 1) * kRowGap + 40 : 0) + 20;
  card_ = addChild(Node::create());
  card_->setPosition(win.width / 2, win.height / 2);
  card_->addChild(Sprite::createWithTexture(card(static_cast<int>(cardW), static_cast<int>(cardH), 40,
                                                 {255, 248, 225}, {251, 140, 0}, 10)));

  float y = cardH / 2 - 60 - kTitleSize / 2;
  addText(card_, content_.title, kTitleSize, {93, 64, 55, 255}, {0, y}, cardW - 60);
  y -= kTitleSize / 2 + 30;
  for (size_t i = 0; i < content_.lines.size(); ++i) {
    const std::string& line = content_.lines[i];
    Label* l = addText(card_, line, kLineSize, {78, 52, 46, 255}, {0, y - kLineSize / 2}, cardW - 60);
    if (static_cast<int>(i) == content_.pathLine) {
      l->setRightToLeft(false);
      float w = l->contentSize().width;
      l->setScale(w > cardW - 60 ? (cardW - 60) / w : 1.0f);
    }
    y -= kLineStep;
  }

  const float gap = perRow >= 3 ? kButtonGap / 2 : kButtonGap;  // three still fit the card
  std::vector<Label*> words;
  for (int i = 0; i < count; ++i) {
    const BoxButton& b = content_.buttons[i];
    int row = i / perRow, inRow = std::min(perRow, count - row * perRow);
    float rowW = inRow * kButtonW + (inRow - 1) * gap;
    float by = -cardH / 2 + 40 + kButtonH / 2 + (rows - 1 - row) * (kButtonH + kRowGap);
    auto sprite = Sprite::createWithTexture(
        card(static_cast<int>(kButtonW), static_cast<int>(kButtonH), 34, b.colour, darker(b.colour), 6));
    auto* s = card_->addChild(sprite);
    // The card is laid out about its centre: the first button of a row
    // stands where reading starts.
    s->setPosition(mirrored(-rowW / 2 + kButtonW / 2 + (i % perRow) * (kButtonW + gap), 0), by);
    auto* l = addText(s, b.text, 46, {255, 255, 255, 255}, {kButtonW / 2, kButtonH / 2}, kButtonW - 30);
    if (b.rightToLeft) l->setRightToLeft(b.rightToLeft);
    l->enableOutline({0, 0, 0, 90}, 2);
    l->setScale(1);
    words.push_back(l);
    buttons_.push_back(s);
  }
  // The buttons' words at one size: a long one ("Português") shrinks the
  // others with it rather than looking smaller than they do.
  float fit = 1;
  for (Label* l : words)
    if (float w = l->contentSize().width; w > kButtonW - 30) fit = std::min(fit, (kButtonW - 30) / w);
  for (Label* l : words) l->setScale(fit);

  card_->setScale(0.6f);
  card_->runAction(backOut(scaleTo(0.25, 1.0f)));

  // Every touch is the box's: outside the buttons it does nothing.
  auto touch = std::make_shared<TouchListener>();
  touch->swallow = true;
  touch->onBegan = [this](const Touch& t) {
    held_ = buttonAt(t.location);
    if (held_ >= 0) buttons_[held_]->setColor(Color3::gray());
    return true;
  };
  touch->onMoved = [this](const Touch& t) {
    for (int i = 0; i < static_cast<int>(buttons_.size()); ++i)
      buttons_[i]->setColor(i == held_ && buttonAt(t.location) == i ? Color3::gray() : Color3::white());
  };
  touch->onEnded = [this](const Touch& t) {
    int at = buttonAt(t.location), held = held_;
    held_ = -1;
    if (held >= 0) buttons_[held]->setColor(Color3::white());
    if (at >= 0 && at == held) press(at);  // last: the box may be gone after it
  };
  touch->onCancelled = [this](const Touch&) {
    if (held_ >= 0) buttons_[held_]->setColor(Color3::white());
    held_ = -1;
  };
  addTouchListener(touch);

  auto keys = std::make_shared<KeyListener>();
  keys->swallow = true;
  keys->onReleased = [this](int code) {
    if (code == kKeyBack) press(content_.back < 0 ? static_cast<int>(content_.buttons.size()) - 1 : content_.back);
    else if (code == kKeyEnter) press(content_.enter);
  };
  addKeyListener(keys);
  // While it is open the highlight goes only over its buttons.
  kit::focus(this, [this](Focusables& f) { f.tap(buttons_); }, {}, true);

  if (content_.closeAfter > 0) scheduleOnce("close", [this](float) { close(); }, static_cast<float>(content_.closeAfter));
}

int DialogBox::buttonAt(Vec2 world) const {
  // boundingBox is in the card's space, so the touch is converted into it; this also keeps hits
  // right while the card is still growing from 0.6.
  Vec2 p = card_->toNodeSpace(world);
  for (int i = 0; i < static_cast<int>(buttons_.size()); ++i)
    if (buttons_[i]->boundingBox().contains(p)) return i;
  return -1;
}

void DialogBox::press(int index) {
  if (!parent()) return;  // already closed
  auto keep = shared_from_this();  // alive until the button has run
  std::function<void()> run;
  if (index >= 0 && index < static_cast<int>(content_.buttons.size())) {
    // Copied out so that the callback runs from a local, independent of the box's content.
    run = content_.buttons[index].pressed;
    if (Engine* e = Engine::current()) e->audio().playEffect("btn_tap.mp3");
  }
  // Closing comes before the callback, so a callback that calls show finds no open box to replace.
  close();
  if (run) run();
}

void DialogBox::close() {
  if (!parent()) return;
  // The box may be closing from inside its own listener or schedule.
  auto keep = shared_from_this();
  removeFromParent();
}

}  // namespace kit
