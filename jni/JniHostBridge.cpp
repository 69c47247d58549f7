/*
 * Forwards a host call to jnisupport::callStatic and returns its answer.
 */
#include "jni/JniHostBridge.h"

#include "jni/JniSupport.h"

bool JniHostBridge::call(const HostCall& call) { return jnisupport::callStatic(call); }
