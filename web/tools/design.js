// Design point to page point for the benchmarks: the frame stretches the
// design area (1024 x 768, origin bottom left), and a wide frame squeezes
// every screen to 0.75 about its middle.
"use strict";

function pagePoint(w, h, x, y) {
  const wide = Math.min(w, h) / Math.max(w, h) <= 0.7;
  const lx = wide ? 128 + 0.75 * x : x;
  return [lx * w / 1024, (768 - y) * h / 768];
}

module.exports = { pagePoint };
