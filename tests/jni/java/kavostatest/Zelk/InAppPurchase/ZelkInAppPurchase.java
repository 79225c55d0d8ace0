package kavostatest.Zelk.InAppPurchase;

import kavostatest.Recorder;

public final class ZelkInAppPurchase {
    private ZelkInAppPurchase() {}

    public static native void purchasePriceResult(String price, String productId);

    public static native void purchaseResult(boolean succeeded, String productId);

    public static native void purchaseResultWithReceipt(
            boolean succeeded, String productId, String receipt, String signature);

    /** Answers at once with a price that holds a character outside the BMP: 120 yen, sushi. */
    public static void getPruchasableItemList(String productId) {
        Recorder.record("ZelkInAppPurchase.getPruchasableItemList " + productId);
        String price = "\u00A5120 " + new String(Character.toChars(0x1F363));
        Recorder.onOtherThread(() -> purchasePriceResult(price, productId));
    }

    /** The purchase flow waits: the test answers it with answer or answerWithReceipt. */
    public static void purchaseItem(String productId) {
        Recorder.record("ZelkInAppPurchase.purchaseItem " + productId);
    }

    /** The game credited the purchase: the store stops delivering it. */
    public static void finishPurchase(String productId) {
        Recorder.record("ZelkInAppPurchase.finishPurchase " + productId);
    }

    public static void answer(boolean succeeded, String productId) {
        Recorder.onOtherThread(() -> purchaseResult(succeeded, productId));
    }

    public static void answerWithReceipt(
            boolean succeeded, String productId, String receipt, String signature) {
        Recorder.onOtherThread(
                () -> purchaseResultWithReceipt(succeeded, productId, receipt, signature));
    }
}
