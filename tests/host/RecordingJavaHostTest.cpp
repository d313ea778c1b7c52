#include "host/RecordingJavaHost.h"

#include <gtest/gtest.h>

#include <sstream>

namespace host {
namespace {

using engine::JavaArg;
using engine::JavaLookup;
using engine::JavaMethodRef;

TEST(RecordingJavaHostTest, MethodsCanBeLeftOutOneByOneOrWithTheirClass) {
    RecordingJavaHost host;
    const JavaMethodRef on{"org/x/View", "multitouchon", "()V"};
    const JavaMethodRef off{"org/x/View", "multitouchoff", "()V"};
    host.declareMethod(on);
    host.declareMethod(off);
    // Leaving a method out overrides its earlier declaration and spares its neighbour; leaving out
    // the class then hides that one too, with a different answer.
    host.leaveOutMethod(on.classPath, on.name);
    EXPECT_EQ(host.lookUp(on), JavaLookup::MissingMethod);
    EXPECT_EQ(host.lookUp(off), JavaLookup::Found);
    host.leaveOutClass(off.classPath);
    EXPECT_EQ(host.lookUp(off), JavaLookup::MissingClass);
    // A class known without methods reports the method as missing, not the class.
    host.declareClass("org/x/Empty");
    EXPECT_EQ(host.lookUp({"org/x/Empty", "any", "()V"}), JavaLookup::MissingMethod);
}

TEST(RecordingJavaHostTest, RecordsCallsAndPrintsThemReadably) {
    RecordingJavaHost host;
    const JavaMethodRef event{"org/x/A", "sendEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V"};
    const JavaMethodRef flag{"org/x/A", "setTrackUncaughtExceptions", "(Z)V"};
    const std::vector<JavaArg> eventArgs{std::string("c"), std::string("a"), std::string("l"), int32_t{-3}};
    // Nothing was declared on this host, yet calls are recorded all the same.
    host.callVoid(event, eventArgs);
    const std::vector<JavaArg> flagArgs{false};
    host.callVoid(flag, flagArgs);
    // With no result prepared, a float call gives zero, and it still counts as the third recorded
    // call.
    EXPECT_EQ(host.callFloat({"org/x/M", "getTotalDuration", "(Ljava/lang/String;)F"},
                             std::vector<JavaArg>{std::string("x")}),
              0.0f);
    ASSERT_EQ(host.calls().size(), 3u);
    EXPECT_EQ(host.callsTo("setTrackUncaughtExceptions"), (std::vector<JavaCall>{{flag, flagArgs}}));
    std::ostringstream text;
    // The listener is set after three calls and hears only the fourth. It writes call and space
    // first, then the stored first call is printed behind it, so the expected text shows the later
    // call in front.
    host.setCallListener([&](const JavaCall& call) { text << call << ' '; });
    host.callVoid(flag, flagArgs);
    text << host.calls()[0];
    EXPECT_EQ(text.str(), "org/x/A.setTrackUncaughtExceptions(false) org/x/A.sendEvent(\"c\", \"a\", \"l\", -3)");
    host.clearCalls();
    EXPECT_TRUE(host.calls().empty());
}

TEST(RecordingJavaHostTest, NativesAreCalledByClassAndNameWithTheirArguments) {
    RecordingJavaHost host;
    std::vector<std::string> seen;
    host.bindNative("org/x/Bridge", "ScaleMyView", [&](std::span<const JavaArg> args) {
        seen.push_back(std::get<std::string>(args[0]));
    });
    EXPECT_TRUE(host.callNative("org/x/Bridge", "ScaleMyView", {std::string("90")}));
    // A wrong class or an unbound name returns false and runs no handler, so "91" never reaches
    // the list.
    EXPECT_FALSE(host.callNative("org/x/Other", "ScaleMyView", {std::string("91")}));
    EXPECT_FALSE(host.callNative("org/x/Bridge", "getReward"));
    EXPECT_EQ(seen, std::vector<std::string>{"90"});
}

}  // namespace
}  // namespace host
