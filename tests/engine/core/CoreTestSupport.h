// Shared pieces of the engine core tests: a fixture that gives every test a fresh director, and
// small probe nodes and actions that record what the engine does to them.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Ref.h"
#include "engine/director/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace coretest {

/// Every test starts and ends with a torn-down director and an empty autorelease pool.
class CoreTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Director::reset(); }
    void TearDown() override { engine::Director::reset(); }

    engine::Director& director() { return *engine::Director::getInstance(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) director().mainLoop();
    }
    uint64_t frame() { return director().getTotalFrames(); }
    /// A scene with one layer, handed to runWithScene and installed by one frame.
    engine::Scene* startScene(engine::Layer* layer = nullptr) {
        auto* scene = engine::Scene::create();
        scene->addChild(layer ? layer : engine::Layer::create());
        director().runWithScene(scene);
        frames(1);
        return scene;
    }
    /// A fresh node in a running scene, made after the start (which drains the pool).
    template <class NodeType = engine::Node>
    NodeType* runningNode() {
        engine::Scene* scene = startScene();
        auto* n = NodeType::create();
        scene->addChild(n);
        return n;
    }
};

/// A node whose timer callbacks and update record the frame they ran in.
class ProbeNode : public engine::Node {
public:
    static ProbeNode* create() {
        auto* n = new ProbeNode();
        n->init();
        n->autorelease();
        return n;
    }
    void tickA(float) { record("A"); if (onA) onA(); }
    void tickB(float) { record("B"); if (onB) onB(); }
    void tickC(float) { record("C"); }
    void update(float) override { record("update"); }

    std::vector<std::string> calls;
    std::vector<uint64_t> framesOf(const std::string& name) const {
        std::vector<uint64_t> out;
        for (size_t i = 0; i < calls.size(); ++i)
            if (calls[i] == name) out.push_back(callFrames[i]);
        return out;
    }
    std::vector<uint64_t> callFrames;
    std::function<void()> onA, onB;

private:
    void record(const char* what) {
        calls.push_back(what);
        callFrames.push_back(engine::Director::getInstance()->getTotalFrames());
    }
};

/// An interval action that logs its start, steps and stop into a shared journal.
class ProbeAction : public engine::ActionInterval {
public:
    static ProbeAction* create(float duration, std::string name, std::vector<std::string>* journal) {
        auto* a = new ProbeAction();
        a->initWithDuration(duration);
        a->name_ = std::move(name);
        a->journal_ = journal;
        a->autorelease();
        return a;
    }
    void startWithTarget(engine::Node* target) override {
        ActionInterval::startWithTarget(target);
        note("start");
    }
    void update(float t) override {
        lastT = t;
        note("update");
        if (onUpdate) onUpdate();
    }
    void stop() override {
        note("stop");
        ActionInterval::stop();
    }
    ProbeAction* clone() const override { return create(getDuration(), name_, journal_); }
    ProbeAction* reverse() const override { return clone(); }

    float lastT = -1.f;
    std::function<void()> onUpdate;

private:
    void note(const char* what) {
        if (journal_)
            journal_->push_back(name_ + ":" + what + "@" +
                                std::to_string(engine::Director::getInstance()->getTotalFrames()));
    }
    std::string name_;
    std::vector<std::string>* journal_ = nullptr;
};

}  // namespace coretest
