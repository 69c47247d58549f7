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

/// The Java string as standard UTF-8 ("" for null): read as UTF-16, so NUL characters and
/// characters beyond the basic plane come out as UTF-8 proper, not the machine's modified form.
std::string toString(JNIEnv* env, jstring text);

/// A Java string of any bytes: the text is read as UTF-8, each byte that does not begin a valid
/// sequence becoming U+FFFD, and handed over as UTF-16. (NewStringUTF takes only modified UTF-8;
/// on a device checked JNI aborts the process on anything else, such as a file name's odd bytes.)
/// Null when the machine is out of memory (its exception then pending).
jstring newString(JNIEnv* env, const std::string& text);
/// The UTF-16 units newString hands over (exposed for tests).
std::u16string utf16FromBytes(const std::string& text);

/// Hands one log line to the host's static engineLog(String) of `className`, when the calling
/// thread belongs to the machine. Safe while a Java exception is pending: the exception is
/// taken aside for the call and thrown again after it, so no JNI call runs over it.
void logToHost(const std::string& className, const std::string& line);

}  // namespace jnisupport
