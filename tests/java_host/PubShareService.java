package com.ludokit.vorta.template;

/** What the host tells the game. */
final class PubShareService {
    static native void pictureDidSave(int result);
    static native void changeTotalMoney(int amount);
    static native void didReceiveRewardResponse(boolean ok, String iconUrl, String appName, String appUrl, String appId, String localUrl);
    static native void didFailToReceiveRewardResponse();
    static native void didCompleteVideo();
    static native void onUnityAdsVideoCompleted();
    static native void showWarnVideo();
    static native void removeWarnVideo();
    static native void endDirector();
    static native void setWritablePaht(String path);
}
