#pragma once
// A timed action that plays a sound effect while it runs: the sound starts
// with the action and is cut off when the action ends (or when an enclosing
// sequence moves past it). Removed early, it lets the sound play on.
#include <memory>
#include <string>

#include "engine/action/action.h"

class SoundAction : public eng::IntervalAction {
 public:
  static std::shared_ptr<SoundAction> create(const std::string& fileName, double duration);
  SoundAction(const std::string& fileName, float duration);

  const std::string& getFileName() const { return mFileName; }
  unsigned getID() const { return mID; }
  std::shared_ptr<SoundAction> clone() const;
  // A sound has no reverse: the same sound again.
  std::shared_ptr<SoundAction> reverse() const;

  void start(eng::Node* target) override;
  void stop() override;

 private:
  std::string mFileName;
  unsigned mID = 0;
};
