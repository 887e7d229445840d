#pragma once
// The fixture of a game test: a fresh game launched through GameApplication
// (globals reset first) with the test's own pictures searched before the
// pack, then a screen opened directly. One engine at a time: launching again
// replaces the previous one.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "harness.h"
#include "picture_folder.h"
#include "shell/Globals.h"

namespace harness {

class ScreenTest : public ::testing::Test {
 protected:
  // The game's globals are reset again, so no other test inherits them.
  void TearDown() override {
    h.reset();
    resetGlobals();
  }

  // Launches at the frame size with Currnat_Level set as the hub would.
  void launch(eng::Size frame = {1024, 768}, int level = 0, uint32_t seed = 1);

  // Replaces the running scene with `scene`, runs one frame and forgets what
  // the launch did; returns the new screen (the scene's first child).
  template <class T>
  T* open(std::shared_ptr<eng::Scene> scene) {
    h->engine().replaceScene(std::move(scene));
    h->frame();
    h->clearEvents();
    return h->screen<T>();
  }
  template <class T>
  T* open() { return open<T>(T::createScene()); }

  // How often an effect was played since the last clear.
  int played(const std::string& file) const;
  // The effects played since the last clear whose names start with prefix.
  std::vector<std::string> playedStartingWith(const std::string& prefix) const;

  PictureFolder pictures;
  // Set before launch: more picture folders, searched after `pictures` and
  // before the pack (a suite's shared stubs), and rendering every frame.
  std::vector<std::string> moreResources;
  bool drawing = false;
  std::unique_ptr<Harness> h;
};

}  // namespace harness
