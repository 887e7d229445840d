// What the window decides before and between frames: the way it presents
// (without loading a GL driver it would not use) and how long it sleeps
// until the next frame.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "host/present.h"
#include "host/present_choice.h"
#include "host/window.h"
#include "host_support.h"

using host::PresentPath;
using namespace std::chrono_literals;

// The rows fix an order of precedence: a path that was asked for wins outright, a known lack of a
// GPU device gives Surface, and only then does the costly check decide.
TEST(ChoosePresentPath, LoadsTheGlDriverOnlyWhenNothingElseDecides) {
  struct Case {
    const char* what;
    std::optional<PresentPath> asked;
    // Three states: nullopt means the devices could not be told, and it leads to the check just as
    // true does.
    std::optional<bool> gpuDevice;
    bool realRenderer;  // what the costly check would say
    PresentPath chosen;
    bool checked;  // whether the costly check ran
  };
  const Case cases[] = {
      {"asked surface on a GPU", PresentPath::Surface, true, true, PresentPath::Surface, false},
      {"asked renderer without a GPU", PresentPath::Renderer, false, false, PresentPath::Renderer, false},
      {"no GPU device", std::nullopt, false, true, PresentPath::Surface, false},
      {"a GPU that renders", std::nullopt, true, true, PresentPath::Renderer, true},
      {"a GPU, GL on the CPU all the same", std::nullopt, true, false, PresentPath::Surface, true},
      {"devices unknown, real renderer", std::nullopt, std::nullopt, true, PresentPath::Renderer, true},
      {"devices unknown, CPU renderer", std::nullopt, std::nullopt, false, PresentPath::Surface, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int checks = 0;
    // Counting the calls pins the cost apart from the answer: "asked renderer without a GPU" must
    // give Renderer with zero checks, though the check would have said false.
    PresentPath chosen = host::choosePresentPath(c.asked, c.gpuDevice, [&] {
      ++checks;
      return c.realRenderer;
    });
    EXPECT_EQ(chosen, c.chosen);
    EXPECT_EQ(checks, c.checked ? 1 : 0);
  }
}

#if defined(__linux__)
TEST(GpuDeviceFound, ReadsTheDeviceNodes) {
  struct Case {
    const char* what;
    std::vector<std::string> nodes;  // under the fake /dev
    bool found;
  };
  // A name counts only with its number: renderD128 and nvidia0 are devices, while renderD,
  // nvidiactl and card0 alone are not.
  const Case cases[] = {
      {"no dri folder at all", {"null", "tty0"}, false},
      {"a plain display only", {"dri/card0", "dri/by-path/pci-0000:00:02.0-card"}, false},
      {"a render node", {"dri/card0", "dri/renderD128"}, true},
      {"a render node's name without a number", {"dri/renderD"}, false},
      {"a vendor's device node", {"nvidiactl", "nvidia0"}, true},
      {"the vendor's control nodes only", {"nvidiactl", "nvidia-modeset"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Made anew for each row, so one row's nodes cannot make the next row's device found.
    hosttest::TempDir dev;
    for (const std::string& node : c.nodes) {
      // Nodes such as dri/by-path/... need their folders first; for a bare name like nvidia0 the
      // parent is the fake /dev itself.
      std::filesystem::create_directories(std::filesystem::path(dev / node).parent_path());
      hosttest::writeFile(dev / node, "");
    }
    EXPECT_EQ(host::gpuDeviceFound(dev.path.string()), c.found);
  }
  EXPECT_EQ(host::gpuDeviceFound("/no/such/folder"), false);
}
#endif

TEST(FrameWaitMs, NeverSleepsZeroBeforeTheFrameIsDue) {
  struct Case {
    std::chrono::steady_clock::duration untilNext;
    int ms;
  };
  // Part milliseconds round up, so 1001us gives 2 and 16667us gives 17; rounded down, 300us would
  // be 0 with the frame not yet due. Past due gives 0, and 5s is held to 1000.
  const Case cases[] = {
      {-5ms, 0}, {0ns, 0}, {1ns, 1}, {300us, 1}, {1ms, 1}, {1001us, 2}, {16667us, 17}, {1s, 1000}, {5s, 1000},
  };
  for (const Case& c : cases) {
    // Fractional, so the trace can tell 1ns from 0ns.
    double ms = std::chrono::duration<double, std::milli>(c.untilNext).count();
    SCOPED_TRACE(testing::Message() << ms << " ms");
    EXPECT_EQ(host::frameWaitMs(c.untilNext), c.ms);
  }
}
