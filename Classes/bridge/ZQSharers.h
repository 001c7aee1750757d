#pragma once

#include "bridge/ZQJni.h"

/// The host's share sheet, photo album and loading indicator.
/// What has an empty body is a service that this game does not use.
class ZQSharers {
  public:
    ZQSharers() = delete;

    /// The picture of the screen that the game shares, in the writable directory.
    static constexpr const char* kScreenFileName = "screen.png";

    static bool isSupportNativeShare() { return true; }
    static void showNativeShareUI(const char* text, const char* path) { showNativeShareUIJNI(text, path); }
    static void shareByEmailWithFile(const char* path) { shareByEmailWithFileJNI(path); }
    static void shareToTwitterWithFile(const char* /*path*/) {}
    static void shareToFaceBookWithFile(const char* /*path*/) {}

    static void saveToAlbumWithFile(const char* path) { saveToAlbumWithFileJNI(path); }
    static void pictureDidSave(int /*result*/) {}
    static void showPickPhotoWindow() { showPickPhotoWindowJNI(); }
    static void photoIsPickedWithPath(const char* /*path*/) {}
    static void photoIsPickedWithData(const void* /*data*/, unsigned /*length*/) {}

    static void showLoadingIndicator() { showLoadingIndicatorJNI(); }
    static void hideLoadingIndicator() { hideLoadingIndicatorJNI(); }
    static void showActivity(const char* /*text*/) {}
    static void hideActivity() {}
};
