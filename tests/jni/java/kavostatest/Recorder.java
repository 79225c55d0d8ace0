package kavostatest;

/** What the platform classes were asked, for the test to take, and their ways to answer. */
public final class Recorder {
    private static final StringBuilder calls = new StringBuilder();
    private static boolean throwNext;

    private Recorder() {}

    /** Records one call; throws afterwards when the test asked for a failure. */
    public static synchronized void record(String line) {
        calls.append(line).append('\n');
        if (throwNext) {
            throwNext = false;
            throw new IllegalStateException("platform failure in " + line);
        }
    }

    public static synchronized String take() {
        String taken = calls.toString();
        calls.setLength(0);
        return taken;
    }

    public static synchronized void throwOnNextCall() {
        throwNext = true;
    }

    /** The code points of a text, "U+1F3B0 U+0041", to see what arrived. */
    public static String codePoints(String text) {
        StringBuilder out = new StringBuilder();
        text.codePoints().forEach(c -> out.append(out.length() == 0 ? "" : " ")
                .append(String.format("U+%04X", c)));
        return out.toString();
    }

    /** A text outside the Basic Multilingual Plane made here: slot machine, space, katakana ka. */
    public static String sample() {
        return new String(Character.toChars(0x1F3B0)) + " \u30AB";
    }

    /** Platform services answer on their own threads; this one ends before the call returns. */
    public static void onOtherThread(Runnable answer) {
        Thread thread = new Thread(answer);
        thread.start();
        try {
            thread.join();
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        }
    }
}
