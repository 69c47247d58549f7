/*
 * Tests a chip or probe against a piece's pixels and lays clipped pictures on pieces. layPattern
 * and clip both build their sprite in clipTo; layPattern also puts it on the layer and records it
 * in laid_, which patternOn and clearPattern search by piece. laid_ holds one entry per piece,
 * with plain pointers to sprites the layer owns, so a laid sprite is to be taken away through
 * clearPattern, or its entry goes stale. clipWhenShown puts the clipping off until the sprite is
 * shown.
 */
#include "shell/kit/DropStep.h"

#include <algorithm>
#include <functional>

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "shell/kit/MaskedSprite.h"
#include "shell/kit/SpriteOverlap.h"

DropStepDef defaultDropStepDef() { return DropStepDef{}; }

DropStep::DropStep(engine::Node* layer, const DropStepDef& def) : def_(def), layer_(layer) {
    if (def_.probeFile && layer_) {
        probe_ = engine::Sprite::create(def_.probeFile);
        probe_->setPosition(def_.probePark);
        probe_->setScale(def_.probeScale);
        layer_->addChild(probe_, def_.probeZ);
    }
}

DropStep::~DropStep() = default;

void DropStep::probeAt(const engine::Vec2& finger) {
    // With an offset of (0, 100), a finger at (400, 300) puts the probe at (400, 400).
    if (probe_) probe_->setPosition(finger + def_.probeOffset);
}

void DropStep::probeTo(const engine::Vec2& point) {
    if (probe_) probe_->setPosition(point);
}

void DropStep::parkProbe() {
    // Moved away rather than hidden, because overOpaque answers false for a hidden probe; the next
    // probeAt is enough to bring it back into the test.
    if (probe_) probe_->setPosition(def_.probePark);
}

bool DropStep::probeOver(engine::Node* piece) const { return probe_ && overOpaque(probe_, piece); }

bool DropStep::overOpaque(engine::Node* chip, engine::Node* piece) {
    if (!chip || !piece || !chip->isVisible() || !piece->isVisible()) return false;
    return isCollisionBetweenSpriteA(chip, piece, true);
}

engine::Sprite* DropStep::patternOn(const engine::Sprite* piece) const {
    for (const Laid& laid : laid_)
        if (laid.piece == piece) return laid.layer;
    return nullptr;
}

void DropStep::clearPattern(const engine::Sprite* piece) {
    const auto it = std::find_if(laid_.begin(), laid_.end(), [piece](const Laid& l) { return l.piece == piece; });
    if (it == laid_.end()) return;
    it->layer->removeFromParent();
    laid_.erase(it);
}

engine::Sprite* DropStep::clipTo(const std::string& patternFile, engine::Sprite* shape, const engine::Vec2& shapeAt) const {
    engine::Sprite* pattern = engine::Sprite::create(patternFile);
    pattern->setScale(def_.patternScale);
    shape->setPosition(shapeAt);
    engine::Sprite* clipped = MaskedSprite::maskedSpriteWithSprite(pattern, shape, def_.maskOffset.x, def_.maskOffset.y);
    if (!clipped) engine::log("DropStep: the pattern %s could not be laid", patternFile.c_str());
    return clipped;
}

engine::Sprite* DropStep::clip(const std::string& patternFile, const std::string& shapeFile, const engine::Vec2& shapeAt) const {
    return clipTo(patternFile, engine::Sprite::create(shapeFile), shapeAt);
}

namespace {

// A sprite whose picture is made when it is shown and let go when it is hidden.
class ShownOnly : public engine::Sprite {
public:
    using Make = std::function<engine::Sprite*()>;
    static ShownOnly* create(Make make) {
        return engine::createWith<ShownOnly>([&](ShownOnly& s) {
            s.make_ = std::move(make);
            return s.init();
        });
    }
    // The texture marks whether the picture is there: showing twice clips once, and hiding drops
    // it so that the next show clips again. failed_ stays set after a failed clip, so later shows
    // do not retry.
    void setVisible(bool visible) override {
        if (visible && !getTexture() && !failed_) {
            engine::Sprite* made = make_();
            failed_ = !made;
            if (made) {
                setTexture(made->getTexture());
                setTextureRect(made->getTextureRect());
                // The flip goes with the texture; without it a clip made flipped would show upside
                // down.
                setFlipY(made->isFlipY());
            }
        } else if (!visible && getTexture()) {
            setTexture(nullptr);
        }
        engine::Sprite::setVisible(visible);
    }

private:
    Make make_;
    bool failed_ = false;
};

}  // namespace

engine::Sprite* DropStep::clipWhenShown(const std::string& patternFile, const std::string& shapeFile,
                                        const engine::Vec2& shapeAt) const {
    // The step may be gone when the sprite is shown: the clip takes the def it needs with it.
    ShownOnly* sprite = ShownOnly::create([def = def_, patternFile, shapeFile, shapeAt] {
        // The null layer keeps this short-lived step from making a probe; clip() needs only the
        // def.
        return DropStep(nullptr, def).clip(patternFile, shapeFile, shapeAt);
    });
    sprite->setVisible(false);
    sprite->setPosition(shapeAt);
    return sprite;
}

engine::Sprite* DropStep::layPattern(engine::Sprite* piece, const std::string& patternFile, const std::string& shapeFile,
                                     std::optional<int> z) {
    if (!piece || !layer_) return nullptr;
    engine::Sprite* shape = shapeFile.empty() ? engine::Sprite::createWithTexture(piece->getTexture())
                                              : engine::Sprite::create(shapeFile);
    engine::Sprite* laid = clipTo(patternFile, shape, piece->getPosition());
    if (!laid) return nullptr;
    // Waits until the new clip exists, so that a failure above cannot cost the piece its old
    // pattern.
    clearPattern(piece);
    // Copied once: the pattern does not follow a piece that moves later, and it lines up only when
    // the piece's parent shares the layer's coordinates.
    laid->setPosition(piece->getPosition());
    laid->setScale(piece->getScaleX(), piece->getScaleY());
    laid->setRotation(piece->getRotation());
    laid->setAnchorPoint(piece->getAnchorPoint());
    layer_->addChild(laid, z.value_or(def_.layerZ));
    laid_.push_back({piece, laid});
    return laid;
}
