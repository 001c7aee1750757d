package com.ludokit.vorta.template;

import java.util.ArrayList;
import java.util.List;

/** The host's services. This one writes each call down, and throws when told to. */
final class ZQJni {
    static volatile boolean throwing;
    private static List<String> calls = new ArrayList<>();

    static synchronized List<String> takeCalls() {
        List<String> taken = calls;
        calls = new ArrayList<>();
        return taken;
    }

    private static synchronized void note(Object... arguments) {
        StringBuilder call = new StringBuilder(new Throwable().getStackTrace()[1].getMethodName());
        for (Object argument : arguments) {
            call.append(' ').append(argument);
        }
        calls.add(call.toString());
        if (throwing) {
            throw new IllegalStateException("the host is unwell");
        }
    }

    static void logFlurryEvent(String name) { note(name); }
    static void logFlurryTimedEvent(String name) { note(name); }
    static void endFlurryTimedEvent(String name) { note(name); }
    static void loadAD() { note(); }
    static void removeAD() { note(); }
    static void showAD(boolean shown) { note(shown); }
    static void moveAdTop() { note(); }
    static void moveAdDown() { note(); }
    static void showMCAdStickee(boolean shown, int place) { note(shown, place); }
    static void loadInmobi() { note(); }
    static void showInmobi(boolean shown) { note(shown); }
    static void loadChartBoost() { note(); }
    static void showADInterstritial() { note(); }
    static void showTJ() { note(); }
    static boolean isCacheRewardedVideo() { note(); return true; }
    static void loadRewardedVideo() { note(); }
    static void showUnityAds() { note(); }
    static boolean shouldShowReward() { note(); return true; }
    static void loadRewardRequest(String request) { note(request); }
    static void cancleRewardRequest() { note(); }
    static void showExitConfirmDlg() { note(); }
    static void showPrivacyPolicy() { note(); }
    static void showMoreApp() { note(); }
    static void openzenqoUrl() { note(); }
    static void addToScreen() { note(); }
    static boolean isAppInstalled(String bundleId) { note(bundleId); return bundleId.equals("installed"); }
    static boolean isChargingBoostOpen() { note(); return false; }
    static void showChargingBoostAlert() { note(); }
    static void setLocalNotification(int id, String title, String text, int delaySeconds) { note(id, title, text, delaySeconds); }
    static void cancelLocalNotification(int id) { note(id); }
    static void cancelIssuedNotification(int id) { note(id); }
    static boolean canShare() { note(); return false; }
    static void showNativeShareUI(String text, String path) { note(text, path); }
    static void shareByEmailWithFile(String path) { note(path); }
    static void saveToAlbumWithFile(String path) { note(path); }
    static void showPickPhotoWindow() { note(); }
    static void showLoadingIndicator() { note(); }
    static void hideLoadingIndicator() { note(); }
    static String getAppVersion() { note(); return "2.1 👶"; }
    static String getAlbumPath() { note(); return null; }
}
