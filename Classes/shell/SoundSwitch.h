#pragma once
// The sound switch of the title screen and the settings panel. The screens
// read isSoundOnOff; the same switch is the store's kSoundOffSetting, the
// setting through which the host presets it (--mute, the page's last visit)
// and hears that it flipped.
inline constexpr const char* kSoundOffSetting = "Muted";  // the store's bool; absent: sound on

// At launch, before the title screen: isSoundOnOff from the setting.
void takeSoundSwitchFromSettings();
// Flips the switch: isSoundOnOff and the setting alike.
void setSoundSwitch(bool off);
