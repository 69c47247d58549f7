// The particle plists the asset generator writes, read back by the engine's particle loader:
// every colour key the generator writes is one the loader reads, so colour variances arrive.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/particles/ParticleConfig.h"
#include "tests/support/GameHarness.h"

namespace {

// A file that can't be opened gives an empty string rather than an error, so the caller has to
// check for emptiness. Binary mode keeps the bytes as they are on disk.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The four checks are non-fatal, so one wrong channel doesn't hide the others; the trace tells
// start from finish variance in the failure text.
void expectColour(const engine::Color4F& got, const engine::Color4F& want, const char* what) {
    SCOPED_TRACE(what);
    EXPECT_FLOAT_EQ(got.r, want.r);
    EXPECT_FLOAT_EQ(got.g, want.g);
    EXPECT_FLOAT_EQ(got.b, want.b);
    EXPECT_FLOAT_EQ(got.a, want.a);
}

TEST(GeneratedParticlePlists, ColourVariancesReadBackAsTheRecipesGiveThem) {
    struct Case {
        const char* file;
        engine::Color4F startVariance, finishVariance;
    };
    const Case cases[] = {
        {"PhaseCompleteParticle.plist", {0.35f, 0.4f, 0.4f, 0.f}, {0.35f, 0.4f, 0.4f, 0.f}},
        {"SkyParticle.plist", {0.1f, 0.1f, 0.f, 0.1f}, {0.f, 0.f, 0.f, 0.f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string bytes = readFile(gametest::assetsFolder() + c.file);
        // Fatal, because an absent file would otherwise show up only as a confusing parse error.
        ASSERT_FALSE(bytes.empty());
        std::string error;
        auto config = engine::ParticleConfig::parse(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &error);
        ASSERT_TRUE(config) << error;
        expectColour(config->startColorVariance, c.startVariance, "start variance");
        expectColour(config->finishColorVariance, c.finishVariance, "finish variance");
    }
}

TEST(GeneratedParticlePlists, EveryColourKeyIsOneTheLoaderReads) {
    // The loader reads <prefix><Channel> for startColor, startColorVariance, finishColor and
    // finishColorVariance; any other spelling of a colour key would be silently ignored.
    const std::vector<std::string> prefixes = {"startColor", "startColorVariance", "finishColor", "finishColorVariance"};
    const std::vector<std::string> channels = {"Red", "Green", "Blue", "Alpha"};
    int plists = 0;
    for (const auto& entry : std::filesystem::directory_iterator(gametest::assetsFolder())) {
        if (entry.path().extension() != ".plist") continue;
        const std::string text = readFile(entry.path().string());
        // Other plists may share the folder; only those with a maxParticles key are held to the
        // colour rules and counted.
        if (text.find("<key>maxParticles</key>") == std::string::npos) continue;
        SCOPED_TRACE(entry.path().filename().string());
        ++plists;
        int colourKeys = 0;
        for (size_t at = text.find("<key>"); at != std::string::npos; at = text.find("<key>", at + 1)) {
            const size_t end = text.find("</key>", at);
            // The 5 is the length of "<key>". For "<key>startColorRed</key>" at 0, end is 18 and
            // the 13 characters from 5 are taken.
            const std::string key = text.substr(at + 5, end - at - 5);
            if (key.find("Color") == std::string::npos) continue;
            bool known = false;
            for (const auto& p : prefixes)
                for (const auto& ch : channels) known = known || key == p + ch;
            EXPECT_TRUE(known) << key;
            ++colourKeys;
        }
        // Four prefixes times four channels. The spelling check alone would pass a plist that
        // lacks a colour key; this count catches it.
        EXPECT_EQ(colourKeys, 16);
    }
    // Without a minimum, an empty folder would run no checks and still pass.
    EXPECT_GE(plists, 5);
}

}  // namespace
