// The way out to the host: one interface, one implementation per host.
//   - the JNI bridge (jni/): looks the host's static Java method up by class, name and signature
//     at the moment of every call; a failed lookup is logged and the call skipped;
//   - DesktopHostBridge: the desktop window's stand-in for the host's services (logged lines);
//   - RecordingHostBridge: the headless host's and the tests': records every call, traces it
//     ("host showMore", "host call_multilang 10") and can be told that a method is missing.
// The caller (demoClass) is never told whether the host acted.
#pragma once
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

/// One call of a static method of a host class; the arguments are all strings on this game's
/// bridge (JNI signature "()L...;" / "()V" / "(Ljava/lang/String;)V").
struct HostCall {
    std::string className;  ///< JNI form, e.g. "com/seamlark/game/AppActivity"
    std::string method;
    std::string signature;
    std::vector<std::string> args;
    /// When set, the static method answers an object and this instance method (taking and
    /// answering nothing) is then called on it (the banner's getAd + adshow).
    std::string thenInstanceMethod;

    /// "method arg1 arg2" (the trace's form).
    std::string describe() const;
};

class HostBridge {
public:
    virtual ~HostBridge() = default;
    /// Performs the call if the host has the method; answers whether it did.
    virtual bool call(const HostCall& call) = 0;

    /// The bridge calls go to (a DesktopHostBridge until a host installs its own).
    static HostBridge& current();
    /// Installs `bridge` (null puts the desktop one back); answers the one it replaced.
    static std::shared_ptr<HostBridge> install(std::shared_ptr<HostBridge> bridge);
};

/// The desktop window's host: logs "host: <method> <args>" and traces it; every method exists.
class DesktopHostBridge : public HostBridge {
public:
    bool call(const HostCall& call) override;
};

/// Records every call; traces "host <method> <args>" for the calls the host has.
class RecordingHostBridge : public HostBridge {
public:
    /// `keepCalls` false: every call is only traced, not kept (a long run of the headless
    /// program); calls() then stays empty.
    explicit RecordingHostBridge(bool keepCalls = true) : keepCalls_(keepCalls) {}
    bool call(const HostCall& call) override;

    /// Makes the host lack `method` (of any class): its calls are logged as a failed lookup,
    /// skipped and not recorded.
    void removeMethod(const std::string& method);

    /// The calls performed, in order.
    std::vector<HostCall> calls() const;
    /// The performed calls of `method`.
    std::vector<HostCall> callsOf(const std::string& method) const;
    void clear();

private:
    const bool keepCalls_;
    mutable std::mutex mutex_;
    std::vector<HostCall> calls_;
    std::set<std::string> missing_;
};
