package com.ludokit.vorta.template;

/** The remote configuration, as the host reads it. */
final class AppConfig {
    static native boolean getIsStickee();
    static native boolean getIsFriendGame();
    static native boolean getIsMoreGame();
    static native float getFriendGameRate();
    static native float getShowCBRateMiniGame();
    static native float getShowCBRateGame();
    static native float getHBannerShowTime();
    static native int getCustomCBDataTheId();
    static native String getCustomCBDataName();
    static native String getCustomCBDataBundleId();
    static native String getCustomCBDataStoreURL();
    static native String getCustomCBDataLocalImagePath();
    static native void setCurrentCustomCBShowed();
}
