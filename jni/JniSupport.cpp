/*
 * Runs host calls and log lines as static Java methods, and converts strings between Java's UTF-16
 * and the engine's UTF-8. setJavaVM has to store the machine first, since currentEnv asks it for
 * the environment that callStatic and logToHost work with. Both look up the class, then the
 * method, build the Java strings through newString and make the call. Local references are dropped
 * by hand, so that repeated calls within one native frame do not pile them up.
 */
#include "jni/JniSupport.h"

#include <cstdint>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Trace.h"
#include "shell/platform/HostBridge.h"

namespace jnisupport {
namespace {

// Null until setJavaVM runs; until then currentEnv answers null, and callStatic and logToHost give
// up without touching Java.
JavaVM* g_vm = nullptr;

// The return type of a JNI method signature: the part after ')'.
char returnKind(const std::string& signature) {
    // "(I)V" gives 'V' and "()Ljava/lang/Object;" gives 'L'. A signature with no ')' or nothing
    // after it counts as 'V'.
    const size_t close = signature.find(')');
    return close == std::string::npos || close + 1 >= signature.size() ? 'V' : signature[close + 1];
}

// Clears a pending Java exception; answers whether there was one.
bool clearException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

}  // namespace

void setJavaVM(JavaVM* vm) { g_vm = vm; }

JavaVM* getJavaVM() { return g_vm; }

JNIEnv* currentEnv() {
    if (!g_vm) return nullptr;
    void* env = nullptr;
    return g_vm->GetEnv(&env, JNI_VERSION_1_4) == JNI_OK ? static_cast<JNIEnv*>(env) : nullptr;
}

std::u16string utf16FromBytes(const std::string& text) {
    std::u16string out;
    // The byte count is an upper bound on the units: sequences of one to three bytes give one
    // unit, four bytes give two, and a rejected byte gives one.
    out.reserve(text.size());
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    for (size_t i = 0; i < n;) {
        const unsigned char c = p[i];
        uint32_t cp = 0;
        size_t len = 0;
        // Bytes 0x80 to 0xC1 and 0xF5 to 0xFF match no branch and leave len at 0, which marks them
        // invalid. 0xC0 and 0xC1 could only begin overlong two-byte forms, so the later range
        // check needs to cover only lengths 3 and 4.
        if (c < 0x80) {
            cp = c, len = 1;
        } else if (c >= 0xC2 && c <= 0xDF) {
            cp = c & 0x1F, len = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            cp = c & 0x0F, len = 3;
        } else if (c >= 0xF0 && c <= 0xF4) {
            cp = c & 0x07, len = 4;
        }
        // The length is checked before the continuation bytes are read, so a sequence cut off by
        // the end of the text is rejected without reading past it.
        bool ok = len > 0 && i + len <= n;
        for (size_t k = 1; ok && k < len; ++k) {
            if ((p[i + k] & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (p[i + k] & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
        if (ok && ((len == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF))))
            ok = false;
        // Only one byte is skipped, so decoding resumes at the very next one: E2 82 41 becomes
        // U+FFFD, U+FFFD, 'A', and the valid 'A' is kept.
        if (!ok) {
            out += u'\uFFFD';
            ++i;
            continue;
        }
        // U+1F600 less 0x10000 is 0xF600; its upper ten bits, 0x3D, give D83D and its lower ten,
        // 0x200, give DE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
        i += len;
    }
    return out;
}

jstring newString(JNIEnv* env, const std::string& text) {
    const std::u16string units = utf16FromBytes(text);
    static_assert(sizeof(jchar) == sizeof(char16_t));
    // The length is passed explicitly, so NUL characters inside the text do not end the string.
    return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

std::string toString(JNIEnv* env, jstring text) {
    if (!env || !text) return {};
    const jsize length = env->GetStringLength(text);
    const jchar* units = env->GetStringChars(text, nullptr);
    if (!units) {
        clearException(env);
        return {};
    }
    std::string out;
    for (jsize i = 0; i < length; ++i) {
        // A high surrogate followed by a low one is joined, and the ++i consumes the second unit:
        // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600.
        uint32_t cp = units[i];
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < length && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF)
            cp = 0x10000 + ((cp - 0xD800) << 10) + (units[++i] - 0xDC00);
        else if (cp >= 0xD800 && cp <= 0xDFFF)
            cp = 0xFFFD;  // a lone surrogate
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            // U+20AC, for example, comes out as E2 82 AC.
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    // Must pair with the GetStringChars above; the units may not be read after it.
    env->ReleaseStringChars(text, units);
    return out;
}

void logToHost(const std::string& className, const std::string& line) {
    JNIEnv* env = currentEnv();
    if (!env) return;
    // Only the exception functions may be called while one is pending.
    jthrowable pending = env->ExceptionOccurred();
    // The local reference in `pending` keeps the exception object alive after the clear, so it can
    // be thrown again at the end.
    if (pending) env->ExceptionClear();
    if (jclass cls = env->FindClass(className.c_str())) {
        jmethodID method = env->GetStaticMethodID(cls, "engineLog", "(Ljava/lang/String;)V");
        jstring text = method ? newString(env, line) : nullptr;
        if (text) {
            env->CallStaticVoidMethod(cls, method, text);
            env->DeleteLocalRef(text);
        }
        // Drops whatever the method lookup, the string or the host's method raised, so that a
        // logging failure never reaches the caller or stands in the way of the rethrow below.
        clearException(env);
        env->DeleteLocalRef(cls);
    } else {
        clearException(env);
    }
    if (pending) {
        env->Throw(pending);
        env->DeleteLocalRef(pending);
    }
}

bool callStatic(const HostCall& call) {
    JNIEnv* env = currentEnv();
    if (!env) {
        engine::log("JNI: %s called on a thread outside the virtual machine; call skipped", call.method.c_str());
        return false;
    }
    jclass cls = env->FindClass(call.className.c_str());
    if (!cls) {
        // A failed lookup leaves a Java exception pending, which has to go before further JNI
        // calls are made.
        clearException(env);
        engine::log("JNI: no class %s; %s skipped", call.className.c_str(), call.method.c_str());
        return false;
    }
    jmethodID method = env->GetStaticMethodID(cls, call.method.c_str(), call.signature.c_str());
    if (!method) {
        clearException(env);
        env->DeleteLocalRef(cls);
        engine::log("JNI: no static method %s %s in %s; call skipped", call.method.c_str(), call.signature.c_str(),
                    call.className.c_str());
        return false;
    }

    // The elements start zeroed, so after a failed newString the arguments not yet made are still
    // null and the clean-up can tell them apart.
    std::vector<jvalue> args(call.args.size());
    bool argsMade = true;
    for (size_t i = 0; i < call.args.size() && argsMade; ++i) {
        args[i].l = newString(env, call.args[i]);
        argsMade = args[i].l != nullptr;
    }
    if (!argsMade) {
        clearException(env);
        for (jvalue& v : args)
            if (v.l) env->DeleteLocalRef(v.l);
        env->DeleteLocalRef(cls);
        engine::log("JNI: no memory for the arguments of %s; call skipped", call.method.c_str());
        return false;
    }
    const jvalue* argv = args.empty() ? nullptr : args.data();
    if (returnKind(call.signature) == 'L') {
        jobject answer = env->CallStaticObjectMethodA(cls, method, argv);
        // A non-null answer is not enough: no instance method may be looked up or called while an
        // exception from the static call is pending.
        if (answer && !call.thenInstanceMethod.empty() && !env->ExceptionCheck()) {
            jclass answerClass = env->GetObjectClass(answer);
            jmethodID then = env->GetMethodID(answerClass, call.thenInstanceMethod.c_str(), "()V");
            if (then) {
                env->CallVoidMethod(answer, then);
            } else {
                clearException(env);  // the failed lookup's NoSuchMethodError, before the log call
                engine::log("JNI: no method %s on the answer of %s; skipped", call.thenInstanceMethod.c_str(),
                            call.method.c_str());
            }
            env->DeleteLocalRef(answerClass);
        }
        if (answer) env->DeleteLocalRef(answer);
    } else {
        env->CallStaticVoidMethodA(cls, method, argv);
    }
    // One check covers both the static call and the instance method on its answer, so a throw from
    // either makes the result false. A missing instance method was already cleared above and still
    // counts as a successful call.
    const bool threw = clearException(env);
    for (jvalue& v : args) env->DeleteLocalRef(v.l);  // allowed with an exception pending
    env->DeleteLocalRef(cls);
    if (threw) {
        engine::log("JNI: %s threw; ignored", call.method.c_str());
        return false;
    }
    engine::trace("host", call.describe());
    return true;
}

}  // namespace jnisupport
