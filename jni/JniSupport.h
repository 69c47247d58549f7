// The engine's side of the platform's native interface: the virtual machine handed over by
// JNI_OnLoad, the calling thread's environment, and static-method calls looked up at the moment
// of the call.
#pragma once
#include <jni.h>

#include <string>

struct HostCall;

namespace jnisupport {

void setJavaVM(JavaVM* vm);
JavaVM* getJavaVM();
/// The calling thread's environment; null when the thread is not attached to the machine (the
/// engine never attaches threads of its own).
JNIEnv* currentEnv();

/// Looks up call.className / call.method / call.signature now and calls it with the string
/// arguments (and then the instance method on its answer, when asked). A failed lookup or a
/// thrown exception is logged and cleared; answers whether the method ran.
bool callStatic(const HostCall& call);

/// The Java string as UTF-8 ("" for null).
std::string toString(JNIEnv* env, jstring text);

}  // namespace jnisupport
