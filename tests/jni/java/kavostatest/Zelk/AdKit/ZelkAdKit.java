package kavostatest.Zelk.AdKit;

import kavostatest.Recorder;

public final class ZelkAdKit {
    private ZelkAdKit() {}

    public static native void movieRewardsIncentive(boolean rewarded);

    public static native void movieRewardsCompleted(boolean completed);

    public static void openURL(String url) {
        Recorder.record("ZelkAdKit.openURL " + url);
    }

    public static void showInterstitial(int fromSettings) {
        Recorder.record("ZelkAdKit.showInterstitial " + fromSettings);
    }

    public static void showAstForiPhoneAtHeight(float height, float again, int hidden) {
        Recorder.record("ZelkAdKit.showAstForiPhoneAtHeight " + height + " " + again + " " + hidden);
    }

    public static void showExitAd() {
        Recorder.record("ZelkAdKit.showExitAd");
    }

    public static boolean canShowMovieRewards() {
        Recorder.record("ZelkAdKit.canShowMovieRewards");
        return true;
    }

    /** Plays the video at once: it rewards and ends. */
    public static void showMovieRewards() {
        Recorder.record("ZelkAdKit.showMovieRewards");
        answerVideo(true, true);
    }

    public static void answerVideo(boolean rewarded, boolean completed) {
        Recorder.onOtherThread(() -> {
            movieRewardsIncentive(rewarded);
            movieRewardsCompleted(completed);
        });
    }
}
