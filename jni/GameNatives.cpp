// The native entry points the Android host calls: JNI_OnLoad, the renderer's natives (surface
// created, frame, touches, keys, pause, resume) and the four natives of the host's bridge class.
// The natives are registered by name on the classes the settings give, so no class name is
// built into the library.
#include <jni.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/Random.h"
#include "engine/base/Settings.h"
#include "engine/base/Trace.h"
#include "engine/director/Application.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionScene.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "jni/JniHostBridge.h"
#include "jni/JniSupport.h"
#include "Game.h"
#include "shell/platform/GameSettings.h"
#include "shell/platform/demoClass.h"

namespace {

constexpr int kKeycodeBack = 4;  // the platform's back key
constexpr const char* kComeToForeground = "event_come_to_foreground";

// --- the log and the trace go to the host's log (its static engineLog(String)), when the
// calling thread belongs to the machine; a host without that method simply gets nothing.
void toHostLog(const std::string& line) {
    jnisupport::logToHost(GameSettings().hostEngineActivityClass(), line);
}

// The class of a scene's content layer (of the transition while one runs), for the trace.
std::string sceneName(engine::Scene* scene) {
    if (!scene) return "none";
    if (dynamic_cast<engine::TransitionScene*>(scene)) return scene->describe();
    for (engine::Node* child : scene->getChildren())
        if (dynamic_cast<engine::Layer*>(child)) return child->describe();
    return scene->describe();
}

// --- the renderer's natives

void nativeInit(JNIEnv*, jobject, jint width, jint height) {
    if (engine::Application::getInstance()) {
        // The host re-created its drawing surface. The software canvas keeps no drawing state
        // on the device, so there are no caches, shaders or primitives to restore: the running
        // scene goes on, and the engine says it is back.
        engine::NotificationCenter::instance().postNotification(kComeToForeground);
        return;
    }
    const engine::Settings& settings = engine::Settings::instance();
    engine::FileUtils::instance().setWritablePath(settings.writableFolder());
    engine::FileUtils::instance().setAssetRoot(settings.assetFolder());
    engine::KeyValueStore::getInstance()->setPath({});
    engine::seedRandom(std::random_device{}());
    HostBridge::install(std::make_shared<JniHostBridge>());
    engine::Director* director = engine::Director::getInstance();
    director->setFrameSize(static_cast<float>(width), static_cast<float>(height));
    director->setSceneChangeListener([](engine::Scene* scene) { engine::trace("scene", sceneName(scene)); });
    Game::launch();
}

void nativeRender(JNIEnv*, jobject) { engine::Director::getInstance()->mainLoop(); }

void touches(void (engine::Director::*phase)(const std::vector<int>&, const std::vector<engine::Vec2>&), jint id,
             jfloat x, jfloat y) {
    (engine::Director::getInstance()->*phase)({static_cast<int>(id)}, {engine::Vec2(x, y)});
}

void nativeTouchesBegin(JNIEnv*, jobject, jint id, jfloat x, jfloat y) { touches(&engine::Director::touchesBegan, id, x, y); }
void nativeTouchesMove(JNIEnv*, jobject, jint id, jfloat x, jfloat y) { touches(&engine::Director::touchesMoved, id, x, y); }
void nativeTouchesEnd(JNIEnv*, jobject, jint id, jfloat x, jfloat y) { touches(&engine::Director::touchesEnded, id, x, y); }
void nativeTouchesCancel(JNIEnv*, jobject, jint id, jfloat x, jfloat y) {
    touches(&engine::Director::touchesCancelled, id, x, y);
}

jboolean nativeKeyDown(JNIEnv*, jobject, jint keyCode) {
    if (keyCode != kKeycodeBack) return JNI_FALSE;
    engine::Director::getInstance()->keyBack();
    return JNI_TRUE;
}

void nativeOnPause(JNIEnv*, jobject) { engine::Application::enterBackground(); }
void nativeOnResume(JNIEnv*, jobject) { engine::Application::enterForeground(); }

// --- the bridge's natives: the host's own thread may call these.

void ScaleMyView(JNIEnv* env, jobject, jstring text) { demoClass::onScaleMyView(jnisupport::toString(env, text).c_str()); }
void saveShareCallback(JNIEnv*, jobject) { demoClass::onSaveShareCallback(); }
void isAdColonyAdAvailable(JNIEnv*, jobject) { demoClass::onAdColonyAdAvailable(); }
void AdColonyVideoShown(JNIEnv*, jobject) { demoClass::onAdColonyVideoShown(); }

struct Native {
    const char* name;
    const char* signature;
    void* function;
};

// Registers each native on its own, so that a host lacking one still gets the others.
void registerNatives(JNIEnv* env, const std::string& className, const std::vector<Native>& natives) {
    jclass cls = env->FindClass(className.c_str());
    if (!cls) {
        env->ExceptionClear();
        engine::log("JNI: no class %s; its natives are not registered", className.c_str());
        return;
    }
    for (const Native& n : natives) {
        const JNINativeMethod method{const_cast<char*>(n.name), const_cast<char*>(n.signature), n.function};
        if (env->RegisterNatives(cls, &method, 1) != JNI_OK) {
            env->ExceptionClear();
            engine::log("JNI: %s does not declare native %s %s", className.c_str(), n.name, n.signature);
        }
    }
    env->DeleteLocalRef(cls);
}

template <class F>
void* fn(F* f) {
    return reinterpret_cast<void*>(f);
}

}  // namespace

extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    jnisupport::setJavaVM(vm);
    engine::addLogSink(toHostLog);
    engine::setTraceSink([](const char* kind, const std::string& detail) {
        toHostLog(std::string("trace ") + kind + (detail.empty() ? "" : " " + detail));
    });

    JNIEnv* env = jnisupport::currentEnv();
    if (!env) return JNI_VERSION_1_4;
    const GameSettings settings;
    registerNatives(env, settings.hostRendererClass(),
                    {{"nativeInit", "(II)V", fn(nativeInit)},
                     {"nativeRender", "()V", fn(nativeRender)},
                     {"nativeTouchesBegin", "(IFF)V", fn(nativeTouchesBegin)},
                     {"nativeTouchesMove", "(IFF)V", fn(nativeTouchesMove)},
                     {"nativeTouchesEnd", "(IFF)V", fn(nativeTouchesEnd)},
                     {"nativeTouchesCancel", "(IFF)V", fn(nativeTouchesCancel)},
                     {"nativeKeyDown", "(I)Z", fn(nativeKeyDown)},
                     {"nativeOnPause", "()V", fn(nativeOnPause)},
                     {"nativeOnResume", "()V", fn(nativeOnResume)}});
    registerNatives(env, settings.hostBridgeClass(),
                    {{"ScaleMyView", "(Ljava/lang/String;)V", fn(ScaleMyView)},
                     {"saveShareCallback", "()V", fn(saveShareCallback)},
                     {"isAdColonyAdAvailable", "()V", fn(isAdColonyAdAvailable)},
                     {"AdColonyVideoShown", "()V", fn(AdColonyVideoShown)}});
    return JNI_VERSION_1_4;
}
