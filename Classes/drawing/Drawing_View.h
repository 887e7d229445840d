#pragma once
// The colouring canvas: the chosen page's line drawing over a paint surface,
// twenty pencils in a scrolling list (its arrows turn it a page), and tools to
// clear, erase, share, save and go back to the picker.
#include <array>

#include "engine/scene/button.h"
#include "engine/scene/render_target.h"
#include "shell/ScreenLayer.h"

class Drawing_View : public ScreenLayer {
 public:
  static std::shared_ptr<eng::Scene> createScene();
  Drawing_View() : ScreenLayer(true) {}

  // A pencil's touch: picks its colour when the touch ends on it.
  void Select(eng::Node* sender, eng::ButtonEvent type);

  eng::RenderTarget* canvas() const { return mCanvas; }
  int selectedColour() const { return mColour; }
  bool eraser() const { return mEraser; }

 protected:
  void build() override;
  void onTouchMoved(eng::Vec2 p, eng::Vec2 from) override;
  void onTouchEnded(eng::Vec2 p) override;
  std::shared_ptr<eng::Scene> parentScene() override;

 private:
  void buildPencils();
  void stroke(eng::Vec2 c, eng::Vec2 p);
  void useTool(int n);
  bool scrollByArrow(eng::Vec2 p);
  // Shows the mark behind the pencil that paints, none while erasing.
  void markChosen();
  // Writes what the child sees, less the pencil list, as the shared picture.
  void capture();

  eng::RenderTarget* mCanvas = nullptr;
  eng::Node* mPencils = nullptr;
  std::array<eng::Node*, 20> mPencilButtons{};
  eng::Sprite* mMoreUp = nullptr;
  eng::Sprite* mMoreDown = nullptr;
  std::array<eng::Sprite*, 5> mTools{};
  int mColour = 1;  // 1-based pencil
  bool mEraser = false;
};
