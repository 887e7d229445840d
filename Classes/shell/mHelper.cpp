#include "shell/mHelper.h"

#include "engine/core/engine.h"
#include "engine/platform/host_methods.h"
#include "engine/platform/store.h"
#include "shell/Globals.h"

namespace {
void callHost(const char* name) {
  if (auto* e = eng::Engine::current()) e->hostMethods().call(name, "()V");
}
}  // namespace

void mHelper::showFullScreenAd() { callHost("showFullAd"); }
void mHelper::Show_Banner() { callHost("showBanner"); }
void mHelper::MoreApps() { callHost("moreApps"); }
void mHelper::shareImage() { callHost("ShowShareDailog"); }
void mHelper::saveImageToCameraRoll() { callHost("SaveImageToAlbum"); }
void mHelper::ExitPopUp() { callHost("showExitDialog"); }

// Runs on the host's thread while the game may use the store on the main
// thread; the store locks itself, so this is safe.
void BannerAdLoaded(float h) {
  auto* e = eng::Engine::current();
  if (!e) return;
  eng::Store& store = e->store();
  if (h == 0) {
    store.setBool("AdScale", false);
    store.flush();
    return;
  }
  store.setBool("AdScale", true);
  store.flush();
  double ratio = isIphone5 ? 0.85 - static_cast<double>(h) : 1.0 - static_cast<double>(h);
  store.setDouble("AdScaleRatio", ratio);
  store.flush();
}

void adBannerSize(float) {}
