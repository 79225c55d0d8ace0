package kavostatest.Zelk.SocialKit;

import kavostatest.Recorder;

public final class ZelkSocialKit {
    private ZelkSocialKit() {}

    public static void tweet(String text, String url, int kind, String screenshot) {
        String file = screenshot.substring(screenshot.lastIndexOf('/') + 1);
        Recorder.record("ZelkSocialKit.tweet " + text + " " + url + " " + kind + " " + file);
    }
}
