#include "host/playdesk.h"

#include <cstdio>
#include <random>

#include "host/driver.h"
#include "host/monkey.h"
#include "host/options.h"
#include "host/session.h"
#include "host/tour.h"
#include "host/window.h"

namespace host {
namespace {

int runHeadless(const Options& o) {
  // No sound device; the game cannot show a dialog, so leaving is only recorded.
  Session session(o, o.frame, nullptr, [] {});
  session.launch();
  Driver driver(session);
  driver.frame();
  if (!o.tour.empty()) return runTour(session, o.tour);
  if (!o.script.empty()) return runScript(session, o.script);
  if (o.monkey) {
    MonkeyOptions m;
    m.seconds = *o.monkey;
    m.seed = o.seed.value_or(0);
    return runMonkeyMain(session, m);
  }
  driver.frames(o.frames.value_or(0));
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
