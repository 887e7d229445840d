/*
 * Keeps isSoundOnOff and the stored mute setting in step; changing the audio volumes is left to
 * the callers.
 */
#include "shell/SoundSwitch.h"

#include "engine/core/engine.h"
#include "engine/platform/store.h"
#include "shell/Globals.h"

void takeSoundSwitchFromSettings() {
  isSoundOnOff = eng::Engine::current()->store().getBool(kSoundOffSetting) ? 1 : 0;
}

void setSoundSwitch(bool off) {
  isSoundOnOff = off ? 1 : 0;
  eng::Engine::current()->store().setBool(kSoundOffSetting, off);
}
