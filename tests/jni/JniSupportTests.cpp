// The calls into the virtual machine, through a stand-in machine: log text of any bytes
// becomes a valid Java string, and no JNI call other than the exception functions runs while an
// exception is pending (a device's checked JNI aborts on either).
#include <gtest/gtest.h>

#include <jni.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "jni/JniSupport.h"
#include "shell/platform/HostBridge.h"

namespace {

// --- the stand-in machine: one thread, one environment, a pending-exception flag.
struct Machine {
    bool pending = false;
    bool missingInstanceMethod = false;  ///< GetMethodID fails (and throws) when set
    std::vector<std::string> callsWhilePending;
    std::vector<std::u16string> logged;  ///< the strings handed to engineLog
    std::vector<std::string> calls;
} g_machine;

jclass kClass = reinterpret_cast<jclass>(0x1000);
jobject kAnswer = reinterpret_cast<jobject>(0x2000);
jthrowable kThrowable = reinterpret_cast<jthrowable>(0x3000);
jmethodID kMethod = reinterpret_cast<jmethodID>(0x4000);
jmethodID kLogMethod = reinterpret_cast<jmethodID>(0x4001);

void note(const char* what) {
    g_machine.calls.push_back(what);
    if (g_machine.pending) g_machine.callsWhilePending.push_back(what);
}

JNINativeInterface_ makeTable() {
    JNINativeInterface_ t{};
    t.FindClass = [](JNIEnv*, const char*) -> jclass {
        note("FindClass");
        return kClass;
    };
    t.GetStaticMethodID = [](JNIEnv*, jclass, const char* name, const char*) -> jmethodID {
        note("GetStaticMethodID");
        return std::string(name) == "engineLog" ? kLogMethod : kMethod;
    };
    t.GetMethodID = [](JNIEnv*, jclass, const char*, const char*) -> jmethodID {
        note("GetMethodID");
        if (!g_machine.missingInstanceMethod) return kMethod;
        g_machine.pending = true;  // NoSuchMethodError
        return nullptr;
    };
    t.GetObjectClass = [](JNIEnv*, jobject) -> jclass {
        note("GetObjectClass");
        return kClass;
    };
    t.CallStaticObjectMethodA = [](JNIEnv*, jclass, jmethodID, const jvalue*) -> jobject {
        note("CallStaticObjectMethodA");
        return kAnswer;
    };
    t.CallStaticVoidMethodA = [](JNIEnv*, jclass, jmethodID, const jvalue*) { note("CallStaticVoidMethodA"); };
    // (The C++ interface's variadic calls go through the va_list forms.)
    t.CallVoidMethodV = [](JNIEnv*, jobject, jmethodID, va_list) { note("CallVoidMethod"); };
    t.CallStaticVoidMethodV = [](JNIEnv*, jclass, jmethodID, va_list) { note("CallStaticVoidMethod"); };
    t.NewString = [](JNIEnv*, const jchar* units, jsize length) -> jstring {
        note("NewString");
        g_machine.logged.emplace_back(reinterpret_cast<const char16_t*>(units), size_t(length));
        return reinterpret_cast<jstring>(0x5000);
    };
    t.NewStringUTF = [](JNIEnv*, const char*) -> jstring {
        note("NewStringUTF");
        return reinterpret_cast<jstring>(0x5001);
    };
    // Allowed with an exception pending.
    t.DeleteLocalRef = [](JNIEnv*, jobject) {};
    t.ExceptionCheck = [](JNIEnv*) -> jboolean { return g_machine.pending ? JNI_TRUE : JNI_FALSE; };
    t.ExceptionOccurred = [](JNIEnv*) -> jthrowable { return g_machine.pending ? kThrowable : nullptr; };
    t.ExceptionClear = [](JNIEnv*) { g_machine.pending = false; };
    t.Throw = [](JNIEnv*, jthrowable) -> jint {
        g_machine.pending = true;
        return 0;
    };
    return t;
}

JNINativeInterface_ g_table = makeTable();
JNIEnv g_env{&g_table};

JNIInvokeInterface_ makeInvoke() {
    JNIInvokeInterface_ t{};
    t.GetEnv = [](JavaVM*, void** env, jint) -> jint {
        *env = &g_env;
        return JNI_OK;
    };
    return t;
}
JNIInvokeInterface_ g_invoke = makeInvoke();
JavaVM g_vm{&g_invoke};

class JniSupport : public ::testing::Test {
protected:
    void SetUp() override {
        g_machine = Machine{};
        jnisupport::setJavaVM(&g_vm);
        sink_ = engine::addLogSink([](const std::string& line) { jnisupport::logToHost("Host", line); });
    }
    void TearDown() override {
        engine::removeLogSink(sink_);
        jnisupport::setJavaVM(nullptr);
    }
    int sink_ = 0;
};

TEST_F(JniSupport, LogTextOfAnyBytesBecomesAValidJavaString) {
    struct Case {
        std::string bytes;
        std::u16string units;
    };
    const Case cases[] = {
        {"plain", u"plain"},
        {"caf\xC3\xA9", u"caf\u00E9"},
        {"\xF0\x9F\x98\x80", u"\U0001F600"},                    // beyond the basic plane: a surrogate pair
        {std::string("a\0b", 3), std::u16string(u"a\0b", 3)},   // a NUL stays a character
        {"\xff\xfe", u"\uFFFD\uFFFD"},                          // bytes that begin nothing
        {"\xC0\x80", u"\uFFFD\uFFFD"},                          // the machine's own NUL form is not UTF-8
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},                // a surrogate written out
        {"cut \xE2\x82", u"cut \uFFFD\uFFFD"},                  // a sequence cut off
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        g_machine.logged.clear();
        jnisupport::logToHost("Host", c.bytes);
        ASSERT_EQ(g_machine.logged.size(), 1u);
        EXPECT_EQ(g_machine.logged[0], c.units);
    }
    for (const std::string& call : g_machine.calls) EXPECT_NE(call, "NewStringUTF");
}

// A log line while an exception is pending (the lookup that failed is about to be reported)
// makes no JNI call over it, and the exception is still pending afterwards.
TEST_F(JniSupport, LoggingWhileAnExceptionIsPendingCallsNothingOverIt) {
    g_machine.pending = true;
    jnisupport::logToHost("Host", "a line");
    EXPECT_TRUE(g_machine.callsWhilePending.empty()) << g_machine.callsWhilePending.front();
    EXPECT_TRUE(g_machine.pending) << "the exception was swallowed";
    ASSERT_EQ(g_machine.logged.size(), 1u);
}

// The host's answer lacks the instance method: the failed lookup's exception is cleared before
// the line saying so is logged (and handed to the host), and the call reports it did not run.
TEST_F(JniSupport, AMissingInstanceMethodIsClearedBeforeItIsLogged) {
    g_machine.missingInstanceMethod = true;
    HostCall call{"Host", "getAd", "()LHost;", {}, "adshow"};
    EXPECT_TRUE(jnisupport::callStatic(call));
    EXPECT_TRUE(g_machine.callsWhilePending.empty()) << g_machine.callsWhilePending.front();
    EXPECT_FALSE(g_machine.pending);
    bool loggedTheMiss = false;
    for (const std::u16string& line : g_machine.logged) loggedTheMiss |= line.find(u"no method adshow") != std::u16string::npos;
    EXPECT_TRUE(loggedTheMiss);
}

}  // namespace
