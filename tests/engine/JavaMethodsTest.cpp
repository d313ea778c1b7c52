/*
 * Drives JavaMethods against a recording host in place of a real Java side. A static call goes
 * through signature parsing, lookup of the class and method, and an argument check before it
 * reaches the host. The fixture wires all three parts: the host with two declared methods, the
 * JavaMethods under test, and a vector that collects its log lines. A refused call shows up as a
 * false result plus one log line, with nothing recorded by the host.
 */
#include "engine/JavaMethods.h"

#include <gtest/gtest.h>

#include "host/RecordingJavaHost.h"

namespace engine {
namespace {

using host::JavaCall;
using host::RecordingJavaHost;

const JavaMethodRef kScore{"org/x/Main", "submitScore", "(Ljava/lang/String;I)V"};
const JavaMethodRef kDuration{"org/x/Media", "getTotalDuration", "(Ljava/lang/String;)F"};

struct JavaMethodsTest : ::testing::Test {
    JavaMethodsTest() {
        // The members below are already built when this body runs, so the host can be filled
        // before it becomes the backend. A call to a method not declared here is refused as not
        // found.
        host->declareMethod(kScore);
        host->declareMethod(kDuration);
        methods.setBackend(host);
        // The sink holds a pointer to this fixture, so it is valid just as long as the fixture is.
        methods.setLogSink([this](const std::string& line) { log.push_back(line); });
    }
    std::shared_ptr<RecordingJavaHost> host = std::make_shared<RecordingJavaHost>();
    JavaMethods methods;
    std::vector<std::string> log;
};

TEST(JavaSignatureTest, ParsesTheShapesTheGameUsesAndRefusesTheRest) {
    using T = JavaType;
    const struct {
        const char* text;
        std::vector<T> parameters;
        T result;
    } good[] = {
        {"()V", {}, T::Void},
        {"(Ljava/lang/String;I)V", {T::String, T::Int}, T::Void},
        {"(Z)V", {T::Boolean}, T::Void},
        {"(ILjava/lang/String;)V", {T::Int, T::String}, T::Void},
        {"(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V", {T::String, T::String, T::String, T::Int},
         T::Void},
        {"(Ljava/lang/String;)F", {T::String}, T::Float},
    };
    for (const auto& row : good) {
        SCOPED_TRACE(row.text);
        const auto sig = JavaSignature::parse(row.text);
        // An assertion rather than an expectation, because the next lines dereference the result.
        ASSERT_TRUE(sig);
        EXPECT_EQ(sig->parameters, row.parameters);
        EXPECT_EQ(sig->result, row.result);
    }
    for (const char* bad : {"", "V", "()", "(V)V", "(I", "()VV", "(Ljava/lang/Object;)V", "(J)V", "(F)V",
                            "()I", "(Ljava/lang/String)V"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(JavaSignature::parse(bad));
    }
}

TEST_F(JavaMethodsTest, CallsReachTheBackendWithArgumentsInOrder) {
    EXPECT_TRUE(methods.callStaticVoid(kScore, {std::string("board"), int32_t{42}}));
    // The answer depends on the argument, so 1.5 can come back only if "a.mp3" arrived intact;
    // another name would give 0.
    host->setFloatAnswer(kDuration.classPath, kDuration.name, [](std::span<const JavaArg> args) {
        return std::get<std::string>(args[0]) == "a.mp3" ? 1.5f : 0.0f;
    });
    EXPECT_EQ(methods.callStaticFloat(kDuration, {std::string("a.mp3")}), 1.5f);
    const std::vector<JavaCall> expected{{kScore, {std::string("board"), int32_t{42}}},
                                         {kDuration, {std::string("a.mp3")}}};
    EXPECT_EQ(host->calls(), expected);
    EXPECT_TRUE(log.empty());
}

TEST_F(JavaMethodsTest, MissingOrMismatchedCallsAreSkippedWithOneLogLine) {
    const struct {
        const char* name;
        JavaMethodRef method;
        std::vector<JavaArg> args;
        // The exact log line, or null where the row checks just that one line was written.
        const char* line;
    } rows[] = {
        {"missing class", {"org/x/Gone", "submitScore", kScore.signature}, {std::string("b"), int32_t{1}},
         "JavaMethods: class not found: org/x/Gone"},
        {"missing method", {kScore.classPath, "signin", "()V"}, {},
         "JavaMethods: static method not found: org/x/Main.signin()V"},
        {"other signature", {kScore.classPath, kScore.name, "(I)V"}, {int32_t{1}},
         "JavaMethods: static method not found: org/x/Main.submitScore(I)V"},
        {"arguments swapped", kScore, {int32_t{1}, std::string("b")},
         "JavaMethods: arguments do not match submitScore(Ljava/lang/String;I)V"},
        {"argument missing", kScore, {std::string("b")},
         "JavaMethods: arguments do not match submitScore(Ljava/lang/String;I)V"},
        {"float asked of void", kDuration, {std::string("b")}, nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        log.clear();
        // Rows with a line may have no, one or two arguments; a row without one must have at least
        // one, as the other branch reads the first.
        if (row.line) {
            // initializer_list cannot be built from a vector; two arguments at most here.
            bool called = row.args.size() == 0   ? methods.callStaticVoid(row.method)
                          : row.args.size() == 1 ? methods.callStaticVoid(row.method, {row.args[0]})
                                                 : methods.callStaticVoid(row.method, {row.args[0], row.args[1]});
            EXPECT_FALSE(called);
            EXPECT_EQ(log, std::vector<std::string>{row.line});
        } else {
            // The argument fits the method, but its signature returns F, so a void call is refused
            // for the result type alone.
            EXPECT_FALSE(methods.callStaticVoid(row.method, {row.args[0]}));
            EXPECT_EQ(log.size(), 1u);
        }
    }
    // Checked once after all rows: no refusal may leave a record in the host, even where the class
    // and method exist.
    EXPECT_TRUE(host->calls().empty());
}

TEST_F(JavaMethodsTest, WithoutABackendEveryClassIsMissing) {
    // Takes away the backend that the fixture set. The class is declared in the host, yet the
    // report is the same as for an unknown one.
    methods.setBackend(nullptr);
    EXPECT_FALSE(methods.callStaticFloat(kDuration, {std::string("a.mp3")}));
    EXPECT_EQ(log, std::vector<std::string>{"JavaMethods: class not found: org/x/Media"});
}

}  // namespace
}  // namespace engine
