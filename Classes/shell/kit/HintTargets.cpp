/*
 * Walks the node tree and turns what hints at a touch into canvas rectangles. hintTargets() first
 * gathers the exits of the whole tree, then collect() visits each visible node before its
 * children: a hint layer answers for its own hand and ring, and other nodes count when they run an
 * endless action. Boxes are cut to the canvas before their size is judged, so a parked sprite ends
 * up empty and drops out.
 */
#include "shell/kit/HintTargets.h"

#include <algorithm>

#include "engine/actions/CompositeActions.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "shell/kit/HintAnimation.h"
#include "shell/kit/SettingPannel.h"

using namespace engine;

namespace SceneKit {
namespace {

constexpr float kCanvasW = 1024.f, kCanvasH = 768.f;
// A node covering this share of the canvas is a backdrop, not a marker.
constexpr float kBackdropShare = 0.5f;
// The area a touch on a point of the hand may land in.
constexpr float kFingertip = 16.f;

// Scale and visibility are checked up to the root, opacity on the node alone. The node must not be
// null.
bool shown(const Node* node) {
    for (const Node* n = node; n; n = n->getParent())
        if (!n->isVisible() || n->getScaleX() == 0.f || n->getScaleY() == 0.f) return false;
    return node->getOpacity() > 0;
}

// The part of the rectangle inside the canvas, or an empty one when they do not overlap: (-20, 10,
// 50, 30) becomes (0, 10, 30, 30).
Rect onCanvas(const Rect& r) {
    const float x0 = std::max(0.f, r.getMinX()), y0 = std::max(0.f, r.getMinY());
    const float x1 = std::min(kCanvasW, r.getMaxX()), y1 = std::min(kCanvasH, r.getMaxY());
    return x1 > x0 && y1 > y0 ? Rect(x0, y0, x1 - x0, y1 - y0) : Rect();
}

Rect boxOnCanvas(const Node* node) {
    const Size size = node->getContentSize();
    return onCanvas(node->nodeToWorldTransform().applyToRect(Rect(0, 0, size.width, size.height)));
}

// The limit is 0.5 * 1024 * 768 = 393216, itself excluded: a 1024 x 384 box is already a backdrop.
bool usable(const Rect& box) {
    return box.size.width > 0.f && box.size.height > 0.f &&
           box.size.width * box.size.height < kBackdropShare * kCanvasW * kCanvasH;
}

bool pulses(const Node* node) {
    const std::vector<Action*> actions = node->runningActions();
    return std::any_of(actions.begin(), actions.end(), [](Action* a) { return dynamic_cast<RepeatForever*>(a); });
}

void handHints(const HintAnimation& layer, std::vector<HintTarget>& out) {
    const Node* hand = layer.handSprite();
    const HintAnimation::HandHint& hint = layer.handHint();
    if (hint.kind == HintAnimation::HandHint::Kind::None || !hand || !shown(hand) || !usable(boxOnCanvas(hand)))
        return;
    const AffineTransform toCanvas = layer.nodeToWorldTransform();
    const Vec2 from = toCanvas.apply(hint.from), to = toCanvas.apply(hint.to);
    // A square centred on the fingertip: (100, 200) gives (92, 192, 16, 16), and the canvas corner
    // (0, 0) keeps only 8 x 8. The drag's end is not cut to the canvas.
    const Rect tip = onCanvas(Rect(from.x - kFingertip / 2, from.y - kFingertip / 2, kFingertip, kFingertip));
    if (!usable(tip)) return;
    const bool moves = hint.kind != HintAnimation::HandHint::Kind::Blink;
    out.push_back({moves ? HintTarget::Kind::Drag : HintTarget::Kind::Tap, tip, to, "hand"});
}

void collect(Node* node, const std::vector<Rect>& exits, std::vector<HintTarget>& out) {
    if (!node->isVisible()) return;
    if (auto* layer = dynamic_cast<HintAnimation*>(node)) {
        handHints(*layer, out);
        const Node* ring = layer->ringSprite();
        const Rect box = ring ? boxOnCanvas(ring) : Rect();
        if (ring && shown(ring) && usable(box)) out.push_back({HintTarget::Kind::Tap, box, {}, "ring"});
        // Going on to the children would report the ring twice, as its pulse is a RepeatForever
        // too.
        return;  // the layer's own sprites are its hints
    }
    if (pulses(node) && shown(node)) {
        const Rect box = boxOnCanvas(node);
        // A marker that merely overlaps an exit is dropped, since a tap meant for it could leave
        // the scene.
        const bool exit = std::any_of(exits.begin(), exits.end(), [&](const Rect& e) { return e.intersectsRect(box); });
        if (usable(box) && !exit) out.push_back({HintTarget::Kind::Tap, box, {}, node->describe()});
    }
    for (Node* child : node->getChildren()) collect(child, exits, out);
}

void collectExits(Node* node, std::vector<Rect>& out) {
    if (auto* overlay = dynamic_cast<SettingPannel*>(node)) {
        const Node* home = overlay->homeButton();
        if (home && overlay->isTouchEnabled()) {
            // The home control's box is in its parent's space, so the overlay's transform fits
            // only while the control is a direct child of the overlay.
            const Rect box = onCanvas(overlay->nodeToWorldTransform().applyToRect(home->getBoundingBox()));
            if (box.size.width > 0.f && box.size.height > 0.f) out.push_back(box);
        }
    }
    for (Node* child : node->getChildren()) collectExits(child, out);
}

}  // namespace

std::vector<HintTarget> hintTargets(Node* root) {
    std::vector<HintTarget> out;
    if (root) collect(root, exitAreas(root), out);
    return out;
}

std::vector<Rect> exitAreas(Node* root) {
    std::vector<Rect> out;
    if (root) collectExits(root, out);
    return out;
}

}  // namespace SceneKit
