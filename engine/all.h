#pragma once
// Everything a screen needs from the engine.
//
// The engine's folders, low to high; a file includes only its own folder and
// the ones below it (tests/check_layers.cmake holds every include to this):
// layers: base platform render audio scene action core
//   base      geometry, colours, log, random source, event log, text runs
//   platform  files, store, words, host methods (on base)
//   render    textures, fonts, renderer, software device (reads files)
//   audio     the audio front and its backends (reads files)
//   scene     nodes and what draws; reaches the engine through SceneServices
//   action    actions run on nodes
//   core      the engine itself: loop, scenes, input, scheduler, and the
//             services it gives the scene; the driver of scripted input
#include "engine/action/action.h"
#include "engine/action/actions.h"
#include "engine/action/ease.h"
#include "engine/audio/audio.h"
#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/text_runs.h"
#include "engine/core/application.h"
#include "engine/core/driver.h"
#include "engine/core/engine.h"
#include "engine/base/events.h"
#include "engine/core/input.h"
#include "engine/platform/files.h"
#include "engine/platform/host_methods.h"
#include "engine/platform/store.h"
#include "engine/platform/words.h"
#include "engine/render/font.h"
#include "engine/render/renderer.h"
#include "engine/render/stretch.h"
#include "engine/render/texture.h"
#include "engine/scene/button.h"
#include "engine/scene/label.h"
#include "engine/scene/line_node.h"
#include "engine/scene/menu.h"
#include "engine/scene/motion_streak.h"
#include "engine/scene/node.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/render_target.h"
#include "engine/scene/scene.h"
#include "engine/scene/scroll_view.h"
#include "engine/scene/sprite.h"
