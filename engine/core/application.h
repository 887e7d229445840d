#pragma once
// The game's application object: the engine calls it when launching has
// finished and when the app goes to the background or comes back.
namespace eng {

struct SurfaceAttributes {
  int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8, samples = 0;
};

class Application {
 public:
  virtual ~Application() = default;
  // Runs before the view exists.
  virtual void initSurfaceAttributes() {}
  // Runs once when the engine is ready to show the first scene.
  virtual bool onLaunched() = 0;
  virtual void onEnterBackground() {}
  virtual void onEnterForeground() {}
};

}  // namespace eng
