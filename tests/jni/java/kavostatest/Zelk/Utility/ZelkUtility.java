package kavostatest.Zelk.Utility;

import kavostatest.Recorder;

public final class ZelkUtility {
    private ZelkUtility() {}

    public static String getAppVersion() {
        Recorder.record("ZelkUtility.getAppVersion");
        return "2.5.0";
    }
}
