#pragma once
// The math games read their row to the end, then praise, then deal the next
// round: what the trace of one round's end shows, from the answer on.
#include <gtest/gtest.h>

#include <string>

#include "screen_test.h"

namespace mathtest {

// Runs frames until the next round is shown (at most 8 s) and checks that the
// praise was said once, after the row's last word and before the new round,
// with time to be heard in full.
inline void expectPraiseBetweenTheRowAndTheNextRound(harness::Harness& h) {
  for (double t = 0; t < 8 && h.events("scene").empty(); t += 1.0 / 60) h.frame();
  double lastWord = -1, praisedAt = -1, nextAt = -1;
  int praises = 0;
  for (const eng::Event& e : h.events()) {
    if (e.ev == "effect" && e.text("file").rfind("Number_", 0) == 0 && nextAt < 0) lastWord = e.t;
    if (e.ev == "say" && e.text("why") == "praise") ++praises, praisedAt = e.t;
    if (e.ev == "scene" && nextAt < 0) nextAt = e.t;
  }
  ASSERT_GT(nextAt, 0) << "no next round";
  EXPECT_EQ(praises, 1);
  EXPECT_GT(praisedAt, lastWord) << "over the row";
  EXPECT_GT(nextAt - praisedAt, 0.8) << "cut off by the next round (the shortest praise is 0.8 s)";
}

}  // namespace mathtest
