#pragma once
// Calls into the host: each looks a host method up by name and signature and
// calls it when it exists; otherwise nothing happens. Nothing is returned and
// no caller waits for the host.
class mHelper {
 public:
  static void showFullScreenAd();
  static void Show_Banner();
  static void MoreApps();
  static void shareImage();
  static void saveImageToCameraRoll();
  // The exit pop-up (the application's own call).
  static void ExitPopUp();
};

// Native callbacks the host runs on its own thread.
void BannerAdLoaded(float h);
void adBannerSize(float size);
