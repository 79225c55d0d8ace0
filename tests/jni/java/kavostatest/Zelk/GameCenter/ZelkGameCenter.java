package kavostatest.Zelk.GameCenter;

import kavostatest.Recorder;

public final class ZelkGameCenter {
    private ZelkGameCenter() {}

    public static void postScore(long score, String board) {
        Recorder.record("ZelkGameCenter.postScore " + score + " " + board);
    }

    public static void showScore(String board) {
        Recorder.record("ZelkGameCenter.showScore " + board);
    }

    public static void postAchievement(String achievement) {
        Recorder.record("ZelkGameCenter.postAchievement " + achievement);
    }

    public static void showAchievement() {
        Recorder.record("ZelkGameCenter.showAchievement");
    }
}
