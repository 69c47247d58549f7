#include "shell/kit/DropStep.h"

#include <algorithm>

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
    if (probe_) probe_->setPosition(finger + def_.probeOffset);
}

void DropStep::probeTo(const engine::Vec2& point) {
    if (probe_) probe_->setPosition(point);
}

void DropStep::parkProbe() {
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

engine::Sprite* DropStep::layPattern(engine::Sprite* piece, const std::string& patternFile, const std::string& shapeFile) {
    if (!piece || !layer_) return nullptr;
    engine::Sprite* pattern = engine::Sprite::create(patternFile);
    pattern->setScale(def_.patternScale);
    engine::Sprite* shape = shapeFile.empty() ? engine::Sprite::createWithTexture(piece->getTexture())
                                              : engine::Sprite::create(shapeFile);
    shape->setPosition(piece->getPosition());
    engine::Sprite* laid = MaskedSprite::maskedSpriteWithSprite(pattern, shape, def_.maskOffset.x, def_.maskOffset.y);
    if (!laid) {
        engine::log("DropStep: the pattern %s could not be laid", patternFile.c_str());
        return nullptr;
    }
    clearPattern(piece);
    laid->setPosition(piece->getPosition());
    laid->setScale(piece->getScaleX(), piece->getScaleY());
    laid->setRotation(piece->getRotation());
    laid->setAnchorPoint(piece->getAnchorPoint());
    layer_->addChild(laid, def_.layerZ);
    laid_.push_back({piece, laid});
    return laid;
}
