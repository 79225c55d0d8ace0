package kavostatest.Zelk.LocalPushKit;

import kavostatest.Recorder;

public final class ZelkLocalPushKit {
    private ZelkLocalPushKit() {}

    public static void pushCreate(int identifier, int seconds, String text) {
        Recorder.record("ZelkLocalPushKit.pushCreate " + identifier + " " + seconds + " " + text);
    }

    public static void pushKill(int identifier) {
        Recorder.record("ZelkLocalPushKit.pushKill " + identifier);
    }
}
