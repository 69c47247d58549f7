// The host bridge of the Android build: every call is a static Java method of the host, looked
// up by class, name and signature when it is made; a method the host lacks is skipped.
#pragma once
#include "shell/platform/HostBridge.h"

class JniHostBridge : public HostBridge {
public:
    bool call(const HostCall& call) override;
};
