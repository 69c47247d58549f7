// A game test on an asset folder that lacks some files: a copy of the build's generated assets
// without them (made once per program and list), and a fixture that boots on it with the texture
// cache emptied before and after, so that nothing loaded from another folder is kept.
//
//   constexpr const char* kMissing[] = {"a.png", "b.plist"};
//   const std::string& thin() { static const std::string f = gametest::thinnedAssets("skirt", kMissing); return f; }
//   class ThinSkirt : public gametest::OnThinAssets<SkirtTest> {
//       const std::string& thinFolder() const override { return thin(); }
//   };
#pragma once
#include <span>
#include <string>

#include "engine/render/TextureCache.h"
#include "tests/support/GameHarness.h"

namespace gametest {

/// A folder (ending in '/') holding the generated assets but `missing`; it lives as long as the
/// program.
std::string thinnedAssets(const std::string& name, std::span<const char* const> missing);

template <class Base>
class OnThinAssets : public Base {
protected:
    /// The thinned folder the run boots on.
    virtual const std::string& thinFolder() const = 0;

    void SetUp() override {
        engine::TextureCache::getInstance()->removeAllTextures();
        Base::SetUp();
    }
    void TearDown() override {
        Base::TearDown();
        engine::TextureCache::getInstance()->removeAllTextures();
    }
    GameOptions options() const override {
        GameOptions o = Base::options();
        o.assetsDir = thinFolder();
        return o;
    }
};

}  // namespace gametest
