package kavostatest.Zelk.Tracker;

import kavostatest.Recorder;

public final class ZelkTracker {
    private ZelkTracker() {}

    public static void trackLog(String type, String category, String action, String label) {
        Recorder.record("ZelkTracker.trackLog " + type + "|" + category + "|" + action + "|" + label);
    }
}
