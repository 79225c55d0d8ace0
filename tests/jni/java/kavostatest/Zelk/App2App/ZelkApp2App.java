package kavostatest.Zelk.App2App;

import kavostatest.Recorder;

public final class ZelkApp2App {
    private ZelkApp2App() {}

    public static boolean isInstalled(String packageName) {
        Recorder.record("ZelkApp2App.isInstalled " + packageName);
        return packageName.equals("game.installed");
    }
}
