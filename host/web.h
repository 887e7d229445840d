#pragma once
// The page around the browser build: what the game asks of it. Each call
// goes to a hook the page defines (web/page/loader.js) and does nothing
// where the page has none. Native builds have none of this.
#include <string>

#include "engine/render/texture.h"

namespace eng {
class Files;
}

namespace host::web {

// Puts the frame on the page's canvas (the canvas is the frame's size).
// Faster than through the window's surface, whose copy runs a pixel at a
// time in script.
void showFrame(const eng::Texture& frame);
// Hands the player a file as a download (a saved or shared picture).
void download(const std::string& name, const std::string& bytes);
// The data folder changed: the page keeps it in the browser's storage.
void dataChanged();
// The first frame is on the canvas: the loading screen can go.
void started();
// The player said yes in the game's exit box: the page says goodbye.
void leave();
// The running screen changed (its class name): tests and the page's hints.
void sceneChanged(const std::string& name);
// The page fetches the pack in parts (the title's first, each activity's
// after): the game asks the page how far a part is and which it wants next.
void watchArrivals(eng::Files& files);
// The game's language changed, or was set at the start (its code, "fr"):
// the page's own words and its lang follow.
void languageChanged(const std::string& code);

}  // namespace host::web
