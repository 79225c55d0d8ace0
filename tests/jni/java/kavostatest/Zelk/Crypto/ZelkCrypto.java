package kavostatest.Zelk.Crypto;

import kavostatest.Recorder;

public final class ZelkCrypto {
    private ZelkCrypto() {}

    public static String aesEncrypt(String text, String key) {
        Recorder.record("ZelkCrypto.aesEncrypt " + text + " " + key);
        return "encrypted:" + text;
    }

    public static String aesDecrypt(String text, String key) {
        Recorder.record("ZelkCrypto.aesDecrypt " + text + " " + key);
        return "decrypted:" + text;
    }

    public static String sha512(String text) {
        Recorder.record("ZelkCrypto.sha512 " + text);
        return "digest:" + text;
    }

    public static String uuid() {
        Recorder.record("ZelkCrypto.uuid");
        return "00000000-0000-4000-8000-000000000000";
    }
}
