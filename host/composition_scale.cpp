#include "host/composition_scale.h"

#include <algorithm>
#include <cmath>

namespace host {
namespace {
constexpr float kStep = 0.25f;
}  // namespace

eng::Vec2 screenScale(int fitW, int fitH, int designW, int designH) {
  if (fitW <= 0 || fitH <= 0 || designW <= 0 || designH <= 0) return {1, 1};
  return {std::clamp(float(fitW) / float(designW), 1.0f, 4.0f), std::clamp(float(fitH) / float(designH), 1.0f, 4.0f)};
}

eng::Vec2 atLevel(eng::Vec2 target, float level) {
  float top = std::max(target.x, target.y);
  if (!(level < top)) return target;
  float k = level / top;
  return {std::clamp(target.x * k, 1.0f, 4.0f), std::clamp(target.y * k, 1.0f, 4.0f)};
}

float ScaleChooser::next(float target, float current, double ms, bool drew) {
  if (current > target) return target;  // the window shrank
  if (!drew) {
    // A still screen costs nothing: show it at the screen's own sharpness.
    if (++still_ >= 20 && current < target) {
      still_ = 0;
      cost_ = 0;
      return target;
    }
    return current;
  }
  still_ = 0;
  // The first frame at a new scale carries the work of the change itself
  // (letters drawn again): it is not a measure of what follows.
  cost_ = cost_ <= 0 ? ms : 0.7 * cost_ + 0.3 * ms;
  over_ = cost_ > budget_ ? over_ + 1 : 0;
  if (over_ >= 3 && current > 1) {
    // The cost goes with the pixels, the square of the scale.
    float wanted = current * float(std::sqrt(0.85 * budget_ / cost_));
    wanted = std::max(1.0f, std::floor(wanted / kStep) * kStep);
    if (wanted >= current) wanted = std::max(1.0f, current - kStep);
    cost_ *= double(wanted / current) * double(wanted / current);
    over_ = cheap_ = 0;
    return wanted;
  }
  float up = std::min(target, current + kStep);
  bool roomy = up > current && cost_ * double(up / current) * double(up / current) < 0.6 * budget_;
  cheap_ = roomy ? cheap_ + 1 : 0;
  if (cheap_ >= 30) {
    cost_ *= double(up / current) * double(up / current);
    cheap_ = 0;
    return up;
  }
  return current;
}

}  // namespace host
