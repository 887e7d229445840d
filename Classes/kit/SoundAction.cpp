/*
 * Ties a sound effect to a timed action: start keeps the id of the sound it plays, and stop uses
 * that id to cut it off.
 */
#include "kit/SoundAction.h"

#include "engine/audio/audio.h"
#include "engine/core/engine.h"

std::shared_ptr<SoundAction> SoundAction::create(const std::string& fileName, double duration) {
  return std::make_shared<SoundAction>(fileName, static_cast<float>(duration));
}

SoundAction::SoundAction(const std::string& fileName, float duration)
    : eng::IntervalAction(duration), mFileName(fileName) {}

std::shared_ptr<SoundAction> SoundAction::clone() const {
  // The id is not carried over, so a copy never stops the original's sound.
  return create(mFileName, duration());
}

std::shared_ptr<SoundAction> SoundAction::reverse() const { return clone(); }

void SoundAction::start(eng::Node* target) {
  eng::IntervalAction::start(target);
  mID = eng::Engine::current()->audio().playEffect(mFileName, false, 1.0f, 0.0f, 1.0f);
}

void SoundAction::stop() {
  eng::IntervalAction::stop();
  eng::Engine::current()->audio().stopEffect(mID);
}
