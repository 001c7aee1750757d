package com.ludokit.vorta.template;

import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Arrays;
import java.util.List;
import java.util.concurrent.CompletableFuture;

/** Plays the host's part against the real library. A failed check ends the VM with an error. */
public final class HostTest {
    private static native void launch(String assets);
    private static native void tick();
    private static native void shutDown();
    private static native int videosFinished();
    private static native int popUpsShown();
    private static native int coins();
    private static native void askForCoinsVideo();
    private static native String callEveryWrapper();

    public static void main(String[] arguments) throws Exception {
        System.loadLibrary("stork");
        System.loadLibrary("stork_test_glue");
        Path data = Files.createTempDirectory("stork-");
        try {
            expect(List.of(false, 2f, -1), List.of(AppConfig.getIsStickee(), AppConfig.getHBannerShowTime(), AppConfig.getCustomCBDataTheId()));
            PubShareService.setWritablePaht(data.toString());
            PubShareService.setWritablePaht("");
            PubShareService.setWritablePaht(null);
            Path picture = Files.writeString(data.resolve("ad.png"), "picture");
            launch(arguments[0]);
            expect(List.of("getAppVersion"), ZQJni.takeCalls());

            wrappersReachTheHost();
            entriesAnswer(picture);
            entriesAreSafeWhileTheGameTicks(picture);
            theCoinsVideoPays();
            shutDown();
            PubShareService.didCompleteVideo();
            expect("", AppConfig.getCustomCBDataName());
        } finally {
            Arrays.stream(data.toFile().listFiles()).forEach(file -> file.delete());
            Files.delete(data);
        }
    }

    private static void wrappersReachTheHost() {
        List<String> calls = List.of(
            "logFlurryEvent café 👶 \uFFFD", "logFlurryTimedEvent begin", "endFlurryTimedEvent ", "showMCAdStickee true 7",
            "showAD false", "loadRewardRequest reward", "setLocalNotification 7  text 90", "cancelLocalNotification 2",
            "cancelIssuedNotification 3", "saveToAlbumWithFile a.png", "shareByEmailWithFile b.png",
            "showNativeShareUI look c.png", "loadRewardedVideo", "showInmobi true", "loadAD", "removeAD", "moveAdTop",
            "moveAdDown", "showUnityAds", "showChargingBoostAlert", "showMoreApp", "cancleRewardRequest", "openzenqoUrl",
            "addToScreen", "showPrivacyPolicy", "showPickPhotoWindow", "showLoadingIndicator", "hideLoadingIndicator",
            "showExitConfirmDlg", "loadInmobi", "showTJ", "loadChartBoost", "showADInterstritial", "isCacheRewardedVideo",
            "isChargingBoostOpen", "shouldShowReward", "canShare", "isAppInstalled installed", "getAppVersion", "getAlbumPath");
        expect("yes no yes no yes no [][2.1 👶][]", callEveryWrapper());
        expect(calls, ZQJni.takeCalls());

        ZQJni.throwing = true;
        expect("no no no no no no [][][]", callEveryWrapper());
        expect(calls, ZQJni.takeCalls());
        ZQJni.throwing = false;
    }

    private static void entriesAnswer(Path picture) {
        expect(List.of(true, false, true), List.of(AppConfig.getIsStickee(), AppConfig.getIsFriendGame(), AppConfig.getIsMoreGame()));
        expect(List.of(0.7f, 0.5f, 0.25f, 9f), List.of(AppConfig.getFriendGameRate(), AppConfig.getShowCBRateMiniGame(),
                                                       AppConfig.getShowCBRateGame(), AppConfig.getHBannerShowTime()));
        expect(List.of(12, "bad \uFFFD\uFFFD", "one", "shop", picture.toString()),
               List.of(AppConfig.getCustomCBDataTheId(), AppConfig.getCustomCBDataName(), AppConfig.getCustomCBDataBundleId(),
                       AppConfig.getCustomCBDataStoreURL(), AppConfig.getCustomCBDataLocalImagePath()));
        AppConfig.setCurrentCustomCBShowed();

        PubShareService.pictureDidSave(1);
        PubShareService.changeTotalMoney(5);
        PubShareService.didReceiveRewardResponse(true, null, "name", null, "id", null);
        PubShareService.didFailToReceiveRewardResponse();
        PubShareService.endDirector();
    }

    private static void entriesAreSafeWhileTheGameTicks(Path picture) {
        CompletableFuture<Void> other = CompletableFuture.runAsync(() -> {
            for (int round = 0; round < 20; round++) {
                entriesAnswer(picture);
                PubShareService.setWritablePaht(picture.getParent().toString());
                PubShareService.didCompleteVideo();
                PubShareService.onUnityAdsVideoCompleted();
                PubShareService.showWarnVideo();
                PubShareService.removeWarnVideo();
            }
        });
        while (!other.isDone()) {
            tick();
        }
        other.join();
        for (int tick = 0; tick < 60; tick++) {
            tick();
        }
        expect(List.of(40, 0), List.of(videosFinished(), popUpsShown()));
        PubShareService.showWarnVideo();
        tick();
        expect(1, popUpsShown());
    }

    private static void theCoinsVideoPays() {
        int before = coins();
        ZQJni.takeCalls();
        askForCoinsVideo();
        expect(List.of("showUnityAds"), ZQJni.takeCalls());
        PubShareService.onUnityAdsVideoCompleted();
        tick();
        tick();
        expect(List.of(before + 100, 40), List.of(coins(), videosFinished()));

        // A video asked for an unlock still unlocks, and pays nothing.
        PubShareService.didCompleteVideo();
        tick();
        expect(List.of(before + 100, 41), List.of(coins(), videosFinished()));
    }

    private static void expect(Object expected, Object actual) {
        if (!expected.equals(actual)) {
            throw new AssertionError("expected " + expected + "\n but got " + actual);
        }
    }
}
