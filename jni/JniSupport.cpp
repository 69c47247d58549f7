#include "jni/JniSupport.h"

#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Trace.h"
#include "shell/HostBridge.h"

namespace jnisupport {
namespace {

JavaVM* g_vm = nullptr;

// The return type of a JNI method signature: the part after ')'.
char returnKind(const std::string& signature) {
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

std::string toString(JNIEnv* env, jstring text) {
    if (!env || !text) return {};
    const char* chars = env->GetStringUTFChars(text, nullptr);
    std::string out = chars ? chars : "";
    if (chars) env->ReleaseStringUTFChars(text, chars);
    return out;
}

bool callStatic(const HostCall& call) {
    JNIEnv* env = currentEnv();
    if (!env) {
        engine::log("JNI: %s called on a thread outside the virtual machine; call skipped", call.method.c_str());
        return false;
    }
    jclass cls = env->FindClass(call.className.c_str());
    if (!cls) {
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

    std::vector<jvalue> args(call.args.size());
    for (size_t i = 0; i < call.args.size(); ++i) args[i].l = env->NewStringUTF(call.args[i].c_str());
    const jvalue* argv = args.empty() ? nullptr : args.data();
    if (returnKind(call.signature) == 'L') {
        jobject answer = env->CallStaticObjectMethodA(cls, method, argv);
        if (answer && !call.thenInstanceMethod.empty() && !env->ExceptionCheck()) {
            jclass answerClass = env->GetObjectClass(answer);
            jmethodID then = env->GetMethodID(answerClass, call.thenInstanceMethod.c_str(), "()V");
            if (then)
                env->CallVoidMethod(answer, then);
            else
                engine::log("JNI: no method %s on the answer of %s; skipped", call.thenInstanceMethod.c_str(),
                            call.method.c_str());
            env->DeleteLocalRef(answerClass);
        }
        if (answer) env->DeleteLocalRef(answer);
    } else {
        env->CallStaticVoidMethodA(cls, method, argv);
    }
    const bool threw = clearException(env);
    for (jvalue& v : args) env->DeleteLocalRef(v.l);
    env->DeleteLocalRef(cls);
    if (threw) {
        engine::log("JNI: %s threw; ignored", call.method.c_str());
        return false;
    }
    engine::trace("host", call.describe());
    return true;
}

}  // namespace jnisupport
