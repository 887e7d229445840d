#include "host/playdesk.h"

#include <cstdio>
#include <random>

#include "engine/platform/store.h"

#include "host/driver.h"
#include "host/monkey.h"
#include "host/options.h"
#include "host/session.h"
#include "host/stop_signal.h"
#include "host/tour.h"
#include "host/window.h"

namespace host {
namespace {

int runHeadless(const Options& o) {
  // No sound device. The game's exit box shows, but the script or the tour
  // decides when the run ends.
  Session session(o, o.frame, nullptr, [] {});
  session.launch();
  Driver driver(session);
  driver.frame();
  int code = 0;
  if (!o.tour.empty()) code = runTour(session, o.tour);
  else if (!o.script.empty()) code = runScript(session, o.script);
  else if (o.monkey) {
    MonkeyOptions m;
    m.seconds = *o.monkey;
    m.seed = o.seed.value_or(0);
    if (o.entry) {
      m.entries = {*o.entry};
      m.stayIn = true;
    }
    code = runMonkeyMain(session, m);
  } else driver.frames(o.frames.value_or(0));
  if (!stopRequested()) return code;
  session.engine().store().flush();
  return 0;
}

}  // namespace

int runPlaydesk(const std::vector<std::string>& args) {
  std::string error;
  auto options = parseOptions(args, error);
  if (!options) {
    std::fprintf(stderr, "playdesk: %s\n", error.c_str());
    return 2;
  }
  if (options->help) {
    std::fputs(usage().c_str(), stdout);
    return 0;
  }
  if (options->version) {
    std::fputs(versionLine().c_str(), stdout);
    return 0;
  }
  if (!resourcesReady(*options)) return 1;
  installStopSignals();
  // Without --seed the monkey draws a seed of its own and names it, so that
  // a failing run can be repeated.
  if (options->monkey && !options->seed) options->seed = std::random_device{}();
  if (options->monkey) {
    // The monkey shares and saves pictures by the dozen: they go into a
    // folder of its own, as do the settings unless --data says where.
    MonkeyFolder folder;
    if (options->data.empty()) options->data = folder.data();
    return runHeadless(*options);
  }
  // A script or a tour is a headless run of its own, window or not.
  if (options->headless || options->monkey || !options->script.empty() || !options->tour.empty())
    return runHeadless(*options);
  return runWindow(*options);
}

}  // namespace host
