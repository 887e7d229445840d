/*
 * Declares the launch, background and foreground hooks through which the engine drives the game.
 */
#pragma once
#include "engine/core/application.h"

class GameApplication : public eng::Application {
 public:
  ~GameApplication() override;
  void initSurfaceAttributes() override;
  bool onLaunched() override;
  void onEnterBackground() override;
  void onEnterForeground() override;
};
