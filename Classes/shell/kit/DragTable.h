// Drags written once: a touch-down picks a node (or a thing that is not a node, such as a physics
// body on a mouse joint), the finger carries it, ordered drop targets take it on a move or on the
// release, and a miss sends it home. The scene answers only what is its own (the drop's effect).
//
//   dragTable_ = SceneKit::DragTable(this, {{
//       .name = "colour chip",
//       .pick = [this](Vec2 p) -> Node* { return chipAt(p); },
//       .offset = {0.f, 60.f},                                    // rides above the finger
//       .targets = {{"top", [this](Node* chip, Vec2) { return overTop(chip); },
//                    [this](Node* chip) { colourTop(chip); }}},
//       .home = {.how = SceneKit::HomeRule::How::Instant}}});
//   began:  if (dragTable_.began(touches.front(), touchPoint)) return;
//   moved:  dragTable_.moved(touches.front(), touchPoint);
//   ended:  dragTable_.ended(touches.front(), touchPoint);
//
// The table keeps the touch that started the drag: other fingers neither pick, move nor drop while
// it lasts. The settings overlay's controls hide when a drag starts (tabtool) and show when it ends
// (viewPannel), for the rows that ask it.
#pragma once
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/base/Math.h"

namespace engine {
class Node;
class Touch;
}  // namespace engine

class GameScreen;

namespace SceneKit {

/// Where a carried node goes when it is dropped on nothing.
struct HomeRule {
    enum class How {
        Stay,     ///< it stays where it was let go
        Instant,  ///< back home at once
        Move,     ///< back home by a move of `seconds` after `delay`
    };
    How how = How::Instant;
    float delay = 0.f;
    float seconds = 0.f;
    /// The scale (both axes) and z it takes at home; none: unchanged.
    std::optional<float> scale{};
    std::optional<int> z{};
    /// Played on a miss (null: none).
    const char* sound = nullptr;
};

/// One drop target: `holds` tests the carried node (null for a follow row) and the finger.
struct DropTarget {
    const char* name;
    std::function<bool(engine::Node* carried, const engine::Vec2& finger)> holds;
    std::function<void(engine::Node* carried)> drop;
};

struct DragRow {
    const char* name;
    /// The node a touch-down at the point picks up; null: this row picks nothing there.
    std::function<engine::Node*(const engine::Vec2& point)> pick;
    /// The carried node stands at the finger plus the offset.
    engine::Vec2 offset{};
    /// The offset is where the node stood from the finger when it was picked (the finger holds it
    /// where it took it), in place of `offset`.
    bool grab = false;
    /// Only the node's y follows the finger; its x stays.
    bool keepX = false;
    /// Keeps the carried node's y inside [first, second] (none: free).
    std::optional<std::pair<float, float>> clampY{};
    /// Instead of moving a node: called with the finger's point on every move (a physics mouse
    /// joint's target, a probe sprite, ...); the carried node is left where it is.
    std::function<void(const engine::Vec2& finger)> follow{};
    /// The targets in test order: the first that holds takes the drop.
    std::vector<DropTarget> targets{};
    /// Test the targets on every move (the first move over a target drops) rather than on the
    /// release alone.
    bool dropOnMove = false;
    /// Where the node goes on a miss; home is where it stood when picked, unless `homeOf` says.
    HomeRule home{};
    std::function<engine::Vec2(engine::Node* carried)> homeOf{};
    /// Called when the row picks (after the node is taken), after each carry of a move (with the
    /// finger's point: a probe that rides along, say) and when the drag ends on a miss.
    std::function<void(engine::Node* carried)> onPick{};
    std::function<void(engine::Node* carried, const engine::Vec2& finger)> onMove{};
    std::function<void(engine::Node* carried)> onMiss{};
    /// Called on every move of the dragging finger, before the node is carried (a piece that
    /// grows to its full size and rises above the rest while it is moved, say).
    std::function<void(engine::Node* carried)> onCarry{};
    /// Hide the overlay's controls while the drag lasts.
    bool hideOverlay = true;
};

class DragTable {
public:
    DragTable() = default;
    DragTable(GameScreen* screen, std::vector<DragRow> rows) : screen_(screen), rows_(std::move(rows)) {}

    /// A touch-down: the first row that picks starts a drag. True when one did (or a drag is
    /// already running: a second finger is ignored).
    bool began(const engine::Touch* touch, const engine::Vec2& point);
    /// A move of the dragging finger: the carried node follows (or the row's follow runs); with
    /// dropOnMove the targets are tested. Answers the target dropped on, null otherwise.
    const char* moved(const engine::Touch* touch, const engine::Vec2& point);
    /// The release of the dragging finger: the targets are tested (unless the drag dropped on a
    /// move already); a miss sends the node home. Answers the target dropped on, null on a miss or
    /// when the touch is not the dragging one.
    const char* ended(const engine::Touch* touch, const engine::Vec2& point);
    /// Ends a drag without testing the targets or sending anything home.
    void cancel();

    bool dragging() const { return row_ != nullptr; }
    /// Whether a drag runs and `touch` is its finger (a null touch stands for any finger).
    bool isDragging(const engine::Touch* touch) const;
    engine::Node* carried() const { return carried_; }
    /// The row of the running drag (null when none).
    const DragRow* row() const { return row_; }
    std::vector<DragRow>& rows() { return rows_; }

private:
    void carryTo(const engine::Vec2& point);
    const char* tryDrop(const engine::Vec2& point);
    void sendHome();
    void end();

    GameScreen* screen_ = nullptr;
    std::vector<DragRow> rows_;
    const DragRow* row_ = nullptr;
    engine::Node* carried_ = nullptr;  // a child of the screen while the drag lasts
    engine::Vec2 home_{};
    engine::Vec2 grip_{};  // the offset of a grabbing row
    int touchId_ = -1;
};

}  // namespace SceneKit
