// Colouring and drops written once: a chip (a colour swatch, a pattern, a symbol, a sticker) is
// carried over a piece and dropped; whether it lands is a pixel test of a probe (or the chip
// itself) against the piece's opaque pixels, and a pattern or colour laid on a piece is clipped to
// the piece's own shape (maskedSpriteWithSprite), one layer per piece that a new drop replaces.
// The carrying itself is the scene's DragTable; this is what a drop does.
//
//   DropStepDef def = defaultDropStepDef();
//   def.maskOffset = {0.f, 0.f};                    // where the pattern lies in the mask's texture
//   def.probeFile = "probe.png"; def.probeOffset = {0.f, 100.f};
//   drops_ = std::make_unique<DropStep>(this, def);
//   moved:    drops_->probeAt(touchPoint);
//   ended:    if (drops_->probeOver(strap)) drops_->layPattern(strap, "pattern_3.png");
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

struct DropStepDef {
    /// Where the pattern's picture is laid in the mask's render texture (maskedSpriteWithSprite's
    /// x and y).
    engine::Vec2 maskOffset{10.f, 10.f};
    /// The pattern's own scale before it is clipped.
    float patternScale = 1.f;
    /// z of a laid pattern, above its piece.
    int layerZ = 100;
    /// The probe: a small picture that stands at the finger plus the offset while a chip is
    /// carried, tested against the pieces (null: no probe; the chip itself is tested).
    const char* probeFile = nullptr;
    engine::Vec2 probeOffset{};
    engine::Vec2 probePark{100000.f, 100000.f};
    /// The probe's scale and z (behind the backdrop: it is only ever tested, never seen).
    float probeScale = 1.f;
    int probeZ = 0;
};

/// The defaults above.
DropStepDef defaultDropStepDef();

class DropStep {
public:
    /// Works on `layer` (the scene's layer: the probe and the laid patterns are its children).
    DropStep(engine::Node* layer, const DropStepDef& def);
    ~DropStep();
    DropStep(const DropStep&) = delete;
    DropStep& operator=(const DropStep&) = delete;

    const DropStepDef& def() const { return def_; }

    /// The probe at the finger plus the offset; at a point itself; parked out of the canvas.
    void probeAt(const engine::Vec2& finger);
    void probeTo(const engine::Vec2& point);
    void parkProbe();
    engine::Sprite* probe() const { return probe_; }

    /// Whether the probe covers some opaque pixel of `piece` (false with no probe, or a hidden or
    /// null piece).
    bool probeOver(engine::Node* piece) const;
    /// Whether `chip` covers some opaque pixel of `piece` (pixel exact; false for a hidden or null
    /// node).
    static bool overOpaque(engine::Node* chip, engine::Node* piece);

    /// Lays the picture `patternFile` over `piece`, clipped to the shape of `shapeFile` (the
    /// piece's own picture when empty), at the piece's place, scale and turn, at `z` (none: the
    /// def's layerZ); the piece's earlier pattern goes. Answers the laid sprite (null, logged,
    /// when it could not be made: the piece keeps what it had).
    engine::Sprite* layPattern(engine::Sprite* piece, const std::string& patternFile, const std::string& shapeFile = {},
                               std::optional<int> z = std::nullopt);
    /// The picture `patternFile` clipped to the shape of `shapeFile` standing at `shapeAt`: a new
    /// sprite placed there and attached to nothing (null, logged, when it could not be made). For
    /// the patterns a step makes once, ahead of play, and later only shows or hides.
    engine::Sprite* clip(const std::string& patternFile, const std::string& shapeFile, const engine::Vec2& shapeAt) const;
    /// The same clip made only while it is shown: a hidden sprite, attached to nothing, that
    /// clips its picture each time it is shown and lets the picture go when it is hidden again,
    /// so a step that keeps many patterns ready holds the pixels of the shown ones only. One that
    /// cannot be made logs once and shows nothing.
    engine::Sprite* clipWhenShown(const std::string& patternFile, const std::string& shapeFile,
                                  const engine::Vec2& shapeAt) const;
    /// The pattern laid on `piece` (null when none).
    engine::Sprite* patternOn(const engine::Sprite* piece) const;
    /// Takes the piece's pattern away.
    void clearPattern(const engine::Sprite* piece);

private:
    engine::Sprite* clipTo(const std::string& patternFile, engine::Sprite* shape, const engine::Vec2& shapeAt) const;

    struct Laid {
        const engine::Sprite* piece;
        engine::Sprite* layer;  // a child of the scene's layer
    };

    DropStepDef def_;
    engine::Node* layer_;
    engine::Sprite* probe_ = nullptr;  // a child of the layer
    std::vector<Laid> laid_;
};
