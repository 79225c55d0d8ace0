/*
 * Exercises the transport's edges: failed lookups, Java exceptions, text conversion and the
 * virtual machine's own JNI checks. Most calls go straight through java, and a few use launchers
 * to cover the bridge as well. Results are judged by the returned value, the Java record, the
 * captured log and the machine's output.
 */
#include "JniBridgeTest.h"
#include "TestJavaVm.h"
#include "kit/ZelkAdLauncher.h"
#include "kit/ZelkTrackerLauncher.h"

namespace {

using JniTransportCalls = JniBridgeTest;

const char* const kStringToString = "(Ljava/lang/String;)Ljava/lang/String;";

TEST_F(JniTransportCalls, AMissingClassOrMethodIsANoOpWithNoPendingException) {
    struct Missing {
        const char* classPath;
        const char* method;
        const char* signature;
    };
    const Missing cases[] = {
        {"Zelk/Nowhere/ZelkNowhere", "openURL", "(Ljava/lang/String;)V"},
        {"Zelk/AdKit/ZelkAdKit", "noSuchMethod", "(Ljava/lang/String;)V"},
        // The right name with another signature is another method.
        {"Zelk/AdKit/ZelkAdKit", "openURL", "(Ljava/lang/String;)Ljava/lang/String;"},
    };
    for (const Missing& c : cases) {
        SCOPED_TRACE(std::string(c.classPath) + " " + c.method + c.signature);
        engine::PlatformResult result =
            java(c.classPath, c.method, c.signature, {std::string("x")});
        // A failed lookup yields an empty value, and the Java error it raises must be cleared
        // before the next JNI call.
        EXPECT_FALSE(result.value.has_value());
        EXPECT_FALSE(exceptionPending());
    }
    EXPECT_TRUE(takeCalls().empty());
}

TEST_F(JniTransportCalls, AnExceptionOfThePlatformSideIsLoggedAndCleared) {
    // Arms the recorder so that the next recorded call throws; arming is not recorded itself.
    java("Recorder", "throwOnNextCall", "()V");
    ZelkAdLauncher::showExitAd();
    EXPECT_FALSE(exceptionPending());
    ASSERT_EQ(logLines_.size(), 1u);
    EXPECT_NE(logLines_[0].find("showExitAd threw java.lang.IllegalStateException"),
              std::string::npos)
        << logLines_[0];
    // The next call goes through as usual.
    EXPECT_TRUE(ZelkAdLauncher::canShowMovieRewards());
    // The call that threw is listed too, so it did reach Java.
    EXPECT_EQ(takeCalls(),
              (std::vector<std::string>{"ZelkAdKit.showExitAd", "ZelkAdKit.canShowMovieRewards"}));
}

TEST_F(JniTransportCalls, StringsOutsideTheBasicPlaneCrossBothWaysIntact) {
    // The first character takes four bytes in UTF-8 but a surrogate pair in Java, and JNI's
    // modified UTF-8 encodes it differently again, so treating the two encodings as one would
    // garble it.
    const std::string slotAndKa = "\xF0\x9F\x8E\xB0 \xE3\x82\xAB";  // U+1F3B0, space, U+30AB
    EXPECT_EQ(java("Recorder", "codePoints", kStringToString, {slotAndKa}).asString(),
              "U+1F3B0 U+0020 U+30AB");
    // The other direction: Java supplies the text and the bytes must match.
    EXPECT_EQ(java("Recorder", "sample", "()Ljava/lang/String;").asString(), slotAndKa);
    EXPECT_EQ(java("Recorder", "codePoints", kStringToString, {std::string()}).asString(), "");

    ZelkTrackerLauncher::trackLog("Event", slotAndKa, "", "");
    EXPECT_EQ(takeCalls(),
              std::vector<std::string>{"ZelkTracker.trackLog Event|" + slotAndKa + "||"});
}

// Leaked local references, calls with an exception pending and wrong argument types are
// what the virtual machine's JNI checking reports; many calls must leave it silent.
TEST_F(JniTransportCalls, ManyCallsLeaveTheJniCheckingSilent) {
    // Each round mixes a returned string, a void call and a failed lookup.
    for (int i = 0; i < 300; ++i) {
        java("Recorder", "codePoints", kStringToString, {std::string("abc")});
        ZelkTrackerLauncher::trackLog("Event", "a", "b", "c");
        java("Zelk/AdKit/ZelkAdKit", "noSuchMethod", "()V");
    }
    // Adds the exception path to what the checker has watched.
    java("Recorder", "throwOnNextCall", "()V");
    ZelkAdLauncher::showExitAd();
    takeCalls();
    // The output covers the whole process, so a warning caused by an earlier test fails here too.
    EXPECT_EQ(TestJavaVm::output().find("WARNING"), std::string::npos) << TestJavaVm::output();
    EXPECT_FALSE(exceptionPending());
}

}  // namespace
