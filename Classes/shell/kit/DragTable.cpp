/*
 * Carries one thing at a time from a touch-down to a drop or a miss. row_ is the state: null when
 * idle, otherwise the row that picked, and moved and ended do nothing without it. Drops, misses
 * and cancel all leave through end(), which clears the drag before the drop or miss callback runs,
 * so those find the table idle. row_ points into rows_, so the rows must stay put while a drag
 * runs.
 */
#include "shell/kit/DragTable.h"

#include <algorithm>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/input/Touch.h"
#include "engine/scene/Node.h"
#include "shell/kit/GameScreen.h"
#include "shell/kit/SettingPannel.h"

namespace SceneKit {

bool DragTable::isDragging(const engine::Touch* touch) const {
    return row_ && (!touch || touch->getID() == touchId_);
}

bool DragTable::began(const engine::Touch* touch, const engine::Vec2& point) {
    if (row_) return true;  // a second finger while a drag runs changes nothing
    for (const DragRow& row : rows_) {
        if (!row.pick) continue;
        engine::Node* node = row.pick(point);
        if (!node) continue;
        row_ = &row;
        carried_ = node;
        home_ = row.homeOf ? row.homeOf(node) : node->getPosition();
        // Held as node minus finger: a node at (300, 200) taken at (320, 190) gives (-20, 10), so
        // with the finger at (400, 300) a grab row puts it at (380, 310).
        grip_ = node->getPosition() - point;
        touchId_ = touch ? touch->getID() : -1;
        if (row.hideOverlay && screen_ && screen_->overlay()) screen_->overlay()->tabtool();
        if (row.onPick) row.onPick(node);
        return true;
    }
    return false;
}

void DragTable::carryTo(const engine::Vec2& point) {
    if (row_->follow) {
        row_->follow(point);
        return;
    }
    if (!carried_) return;
    engine::Vec2 at = point + (row_->grab ? grip_ : row_->offset);
    if (row_->keepX) at.x = carried_->getPositionX();
    // std::clamp needs first <= second; with {100, 400} a y of 450 becomes 400.
    if (row_->clampY) at.y = std::clamp(at.y, row_->clampY->first, row_->clampY->second);
    carried_->setPosition(at);
}

const char* DragTable::tryDrop(const engine::Vec2& point) {
    for (const DropTarget& target : row_->targets) {
        if (!target.holds || !target.holds(carried_, point)) continue;
        engine::Node* node = carried_;
        const char* name = target.name;
        const auto drop = target.drop;  // the drop may rebuild the table's rows
        end();
        if (drop) drop(node);
        return name;
    }
    return nullptr;
}

const char* DragTable::moved(const engine::Touch* touch, const engine::Vec2& point) {
    if (!isDragging(touch)) return nullptr;
    if (row_->onCarry) {
        row_->onCarry(carried_);
        if (!row_) return nullptr;  // the call ended the drag
    }
    carryTo(point);
    if (row_->onMove) row_->onMove(carried_, point);
    if (!row_) return nullptr;  // the move's hook ended the drag
    return row_->dropOnMove ? tryDrop(point) : nullptr;
}

const char* DragTable::ended(const engine::Touch* touch, const engine::Vec2& point) {
    if (!isDragging(touch)) return nullptr;
    if (const char* name = tryDrop(point)) return name;
    sendHome();
    return nullptr;
}

void DragTable::sendHome() {
    // The row outlives end(), which only drops the pointer to it; the node is copied because end()
    // nulls carried_.
    const DragRow& row = *row_;
    engine::Node* node = carried_;
    const engine::Vec2 home = home_;
    end();
    if (node && !row.follow) {
        switch (row.home.how) {
        case HomeRule::How::Stay: break;
        case HomeRule::How::Instant: node->setPosition(home); break;
        case HomeRule::How::Move:
            node->runAction(engine::Sequence::create(engine::DelayTime::create(row.home.delay),
                                                     engine::MoveTo::create(row.home.seconds, home), nullptr));
            break;
        }
        // Scale and z change at once, also under Move, while the node is still waiting or on its
        // way.
        if (row.home.scale) node->setScale(*row.home.scale);
        if (row.home.z && node->getParent()) node->getParent()->reorderChild(node, *row.home.z);
    }
    if (row.home.sound) engine::AudioEngine::getInstance()->playEffect(row.home.sound);
    if (row.onMiss) row.onMiss(node);
}

void DragTable::cancel() {
    if (row_) end();
}

void DragTable::end() {
    // Comes first, since hideOverlay is read through row_; callers make sure a drag is running.
    if (row_->hideOverlay && screen_ && screen_->overlay()) screen_->overlay()->viewPannel();
    row_ = nullptr;
    carried_ = nullptr;
    touchId_ = -1;
}

}  // namespace SceneKit
