// The assets the game asks for are the assets the build generated: the game's scripted plays
// (and a plain run) with FileUtils' asset-request observer listening to every loader.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/base/FileUtils.h"
#include "engine/data/PropertyList.h"
#include "engine/director/Director.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Font.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "hosts/headless/Harness.h"
#include "hosts/headless/Script.h"
#include "tests/support/GameHarness.h"
#include "tests/support/TestKit.h"

using engine::FileUtils;

namespace {

namespace fs = std::filesystem;

// Every name the loaders looked up while it lives, and whether each look-up found the file.
class AssetRequests {
public:
    // The observer holds this object's address, so it is set for just as long as the object lives,
    // and the object can be neither copied nor moved.
    AssetRequests() {
        FileUtils::instance().setAssetRequestObserver([this](const std::string& name, bool found) {
            // Guards the map against look-ups made from other threads while one thread reads it.
            std::lock_guard lock(mutex_);
            // emplace leaves an existing entry alone, so a repeated name is combined by hand: one
            // failed look-up makes the entry false for good, even if a later one finds the file.
            auto [it, fresh] = seen_.emplace(name, found);
            if (!fresh) it->second = it->second && found;
        });
    }
    ~AssetRequests() { FileUtils::instance().setAssetRequestObserver(nullptr); }
    AssetRequests(const AssetRequests&) = delete;
    AssetRequests& operator=(const AssetRequests&) = delete;

    /// Name -> found on every look-up.
    std::map<std::string, bool> seen() const {
        std::lock_guard lock(mutex_);
        return seen_;
    }

private:
    mutable std::mutex mutex_;
    std::map<std::string, bool> seen_;
};

// The folder must end in a slash. A missing file gives an empty set, not an error, and the caller
// has to check for that.
std::set<std::string> manifestOf(const std::string& assetDir) {
    std::set<std::string> names;
    std::ifstream in(assetDir + "MANIFEST.txt");
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) names.insert(line);
    return names;
}

// --- the plays

struct Play {
    std::string name;    // the test's name
    std::string script;  // a script file; empty: the game left to itself
    double seconds = 0;  // how long a play without a script runs
};

// gtest calls this to print a parameter, which would otherwise show as raw bytes.
void PrintTo(const Play& play, std::ostream* out) { *out << play.name; }

// What follows the last scripted event still loads assets (the next scene's, its sounds).
constexpr double kSettleSeconds = 5.0;
// The plain run's name in plays spells this length out, so the two have to change together.
constexpr double kPlainRunSeconds = 20.0;

// gtest accepts only letters, digits and underscores in a parameter's name, so "tap-twice 2"
// becomes "tap_twice_2". Stems that differ in punctuation alone would come out equal, and gtest
// refuses duplicates.
std::string testNameOf(const std::string& stem) {
    std::string name;
    // isalnum is undefined for negative values, which a plain char beyond ASCII can have.
    for (char c : stem) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

// Every example script, in name order, then the plain run.
std::vector<Play> plays() {
    std::vector<Play> list;
    std::vector<fs::path> scripts;
    // With an error code a missing folder yields an empty range instead of an exception, and the
    // plain run still remains.
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(fs::path(gametest::sourceFolder()) / "scripts/examples", ec))
        if (entry.is_regular_file() && entry.path().extension() == ".txt") scripts.push_back(entry.path());
    // A directory is listed in no fixed order; sorting keeps the order of the tests stable.
    std::sort(scripts.begin(), scripts.end());
    for (const fs::path& script : scripts) list.push_back({"script_" + testNameOf(script.stem().string()), script.string()});
    list.push_back({"boot_and_run_20s", "", kPlainRunSeconds});
    return list;
}

// Takes the latest end, not the last event: one at 3 s lasting 4 s ends at 7, after one at 5 s
// with no duration. No events give 0.
double scriptEnd(const std::vector<headless::ScriptEvent>& events) {
    double end = 0.0;
    for (const auto& ev : events) end = std::max(end, ev.time + ev.duration);
    return end;
}

class PlayAssets : public ::testing::TestWithParam<Play> {};

TEST_P(PlayAssets, EveryAssetTheGameAsksForIsAGeneratedFile) {
    const Play& play = GetParam();
    std::vector<headless::ScriptEvent> events;
    double seconds = play.seconds;
    if (!play.script.empty()) {
        std::ifstream in(play.script);
        ASSERT_TRUE(in) << "cannot read " << play.script;
        headless::ScriptError error;
        ASSERT_TRUE(headless::parseScript(in, events, error)) << play.script << ":" << error.line << ": " << error.message;
        // A script whose last event ends at 12 s plays for 17.
        seconds = scriptEnd(events) + kSettleSeconds;
    }

    gametest::GameHarness game;
    const std::set<std::string> manifest = manifestOf(gametest::assetsFolder());
    ASSERT_FALSE(manifest.empty()) << "no MANIFEST.txt in " << gametest::assetsFolder() << ": build the assets target";
    engine::TextureCache::getInstance()->removeAllTextures();  // every picture of this play is looked up afresh
    // Starts listening before boot, so the boot's look-ups count. Declared after the game, it is
    // destroyed first and does not hear the game being torn down.
    AssetRequests requests;
    game.boot();
    game.host().runScript(events, seconds);

    const std::string root = FileUtils::instance().getAssetRoot();
    const std::map<std::string, bool> seen = requests.seen();
    ASSERT_FALSE(seen.empty()) << "the game asked for no asset at all";
    std::vector<std::string> problems;
    for (const auto& [name, found] : seen) {
        // A name is listed once, under the first check it fails. The manifest comes last because a
        // file left over from an earlier build is still on disk and passes the two checks before
        // it.
        if (!found) problems.push_back("'" + name + "': reported not found");
        else if (!fs::is_regular_file(root + name)) problems.push_back("'" + name + "': not a file in " + root);
        else if (!manifest.count(name)) problems.push_back("'" + name + "': not in MANIFEST.txt (a stale file?)");
    }
    std::ostringstream report;
    for (const std::string& p : problems) report << "\n  " << p;
    EXPECT_TRUE(problems.empty()) << problems.size() << " of the " << seen.size()
                                  << " assets the play asked for are missing:" << report.str();
}

INSTANTIATE_TEST_SUITE_P(Plays, PlayAssets, ::testing::ValuesIn(plays()),
                         [](const ::testing::TestParamInfo<Play>& info) { return info.param.name; });

// --- names as the game writes them

// Copies of generated assets under names with spaces, apostrophes, brackets, tildes and a second
// extension, in a folder of their own that serves as the asset folder.
class VerbatimNames : public ::testing::Test {
protected:
    static constexpr const char* kPicture = "level [side]'s~ipad.png.png";
    static constexpr const char* kEffect = "LET'S MAKE A SKIRT .mp3";
    static constexpr const char* kMusic = "music's [loop]~.mp3.mp3";
    static constexpr const char* kPlist = "Multi Language's [copy]~.plist";
    static constexpr const char* kParticles = "Pink Star's [burst]~.plist";
    static constexpr const char* kParticlePicture = "star's [1]~.png.png";
    static constexpr const char* kSkeleton = "Curtain's [front]~.json";
    static constexpr const char* kAtlas = "Curtain's [front]~.atlas";
    static constexpr const char* kAtlasPage = "Curtain's page~ 2.png.png";
    static constexpr const char* kFont = "GRO BOLD's [1]~";  // the loader adds ".ttf"

    void SetUp() override {
        const std::string from = gametest::assetsFolder();
        ASSERT_TRUE(fs::is_regular_file(from + "MANIFEST.txt")) << "no generated assets in " << from;
        copy(from + "Body.png", kPicture);
        copy(from + "CAMERA.mp3", kEffect);
        copy(from + "music.mp3", kMusic);
        copy(from + "MultiLanguage.plist", kPlist);
        // The particle file names its picture inside, so that name is changed too; the loader then
        // has to follow it from the plist to the copied picture.
        copyReplacing(from + "Pink_Star_Particle.plist", kParticles, "particle_star.png", kParticlePicture);
        copy(from + "particle_star.png", kParticlePicture);
        copy(from + "Curtain.json", kSkeleton);
        copyReplacing(from + "Curtain.atlas", kAtlas, "Curtain.png", kAtlasPage);
        copy(from + "Curtain.png", kAtlasPage);
        copy(from + "GROBOLD.ttf", std::string(kFont) + ".ttf");

        headless::HarnessOptions options;
        options.assetsDir = root_;
        options.writableDir = writable_;
        host_ = std::make_unique<headless::Harness>(options);
        host_->boot();
        auto backend = std::make_unique<engine::RecordingAudioBackend>([] { return 0.0; });
        // Keeps a plain pointer before ownership moves to the audio engine; it is good until
        // TearDown takes the backend out.
        audio_ = backend.get();
        // Put in after the boot, so sounds started by the boot are not among those recorded.
        engine::AudioEngine::getInstance()->setBackend(std::move(backend));
        // A picture already cached would not be looked up again, and the expected requests would
        // lack it.
        engine::TextureCache::getInstance()->removeAllTextures();
    }

    void TearDown() override {
        engine::AudioEngine::getInstance()->setBackend(nullptr);
        engine::TextureCache::getInstance()->removeAllTextures();
        host_.reset();
    }

    void copy(const std::string& source, const std::string& name) {
        std::error_code ec;
        fs::copy_file(source, root_ + name, ec);
        ASSERT_FALSE(ec) << source << ": " << ec.message();
    }

    // A text file copied with one name inside it changed.
    void copyReplacing(const std::string& source, const std::string& name, const std::string& inside,
                       const std::string& by) {
        std::ifstream in(source);
        std::stringstream text;
        text << in.rdbuf();
        std::string s = text.str();
        // Only the first occurrence is replaced, and a source without the name fails the test.
        const size_t at = s.find(inside);
        ASSERT_NE(at, std::string::npos) << source << " does not name " << inside;
        s.replace(at, inside.size(), by);
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before a loader opens it.
        std::ofstream(root_ + name) << s;
    }

    // Members are initialised in this order, and the paths below are read from these folders. In
    // destruction the order is reversed, so the folders go last.
    testkit::TempDir rootDir_{"seamlark-assets"};
    testkit::TempDir writableDir_{"seamlark-assets"};
    // Names are appended directly to this path, hence the slash.
    std::string root_ = rootDir_.path() + "/";
    std::string writable_ = writableDir_.path() + "/";
    std::unique_ptr<headless::Harness> host_;
    engine::RecordingAudioBackend* audio_ = nullptr;
};

TEST_F(VerbatimNames, EveryLoaderLooksTheNameUpExactly) {
    // Created after SetUp, so nothing looked up during boot is in the map.
    AssetRequests requests;
    auto* cache = engine::TextureCache::getInstance();

    EXPECT_FALSE(cache->addImage(kPicture)->isPlaceholder());
    engine::AudioEngine::getInstance()->playEffect(kEffect);
    engine::AudioEngine::getInstance()->playBackgroundMusic(kMusic, true);
    EXPECT_GT(engine::loadPropertyList(kPlist).size(), 0u);
    engine::RefPtr<engine::ParticleSystem> particles(engine::ParticleSystem::create(kParticles));
    ASSERT_TRUE(particles && particles->getTexture());
    EXPECT_FALSE(particles->getTexture()->isPlaceholder());
    engine::RefPtr<engine::SkeletonAnimation> skeleton(engine::SkeletonAnimation::createWithFile(kSkeleton, kAtlas, 1.f));
    ASSERT_TRUE(skeleton);
    EXPECT_FALSE(skeleton->getAnimationNames().empty());
    // The page was loaded along with the skeleton; the cache files it under its full path, not the
    // name in the atlas.
    engine::Texture2D* page = cache->textureForKey(root_ + kAtlasPage);
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->isPlaceholder());
    engine::RefPtr<engine::Font> font(engine::Font::create(kFont));
    ASSERT_TRUE(font);
    EXPECT_EQ(font->getPath(), root_ + kFont + ".ttf");

    // The sounds reached the backend under their exact files, which it could read.
    ASSERT_EQ(audio_->effects().size(), 1u);
    EXPECT_EQ(audio_->effects()[0].path, root_ + kEffect);
    EXPECT_GT(audio_->effects()[0].length, 0.0);
    ASSERT_EQ(audio_->musicTracks().size(), 1u);
    EXPECT_EQ(audio_->musicTracks()[0].path, root_ + kMusic);
    EXPECT_GT(audio_->musicTracks()[0].length, 0.0);

    const std::map<std::string, bool> expected = {
        {kPicture, true},   {kEffect, true},           {kMusic, true},    {kPlist, true},
        {kParticles, true}, {kParticlePicture, true},  {kSkeleton, true}, {kAtlas, true},
        {kAtlasPage, true}, {std::string(kFont) + ".ttf", true},
    };
    // Compares the whole map, so a loader that also tried a trimmed or otherwise altered name
    // would fail here.
    EXPECT_EQ(requests.seen(), expected);
}

// A relative asset folder (as a host's command line gives it) finds the same files, and the
// names reported are the same.
TEST_F(VerbatimNames, ARelativeAssetFolderFindsTheSameFiles) {
    // The root goes in relative to the current directory and must come back absolute.
    FileUtils::instance().setAssetRoot(fs::relative(root_).string());
    EXPECT_TRUE(fs::path(FileUtils::instance().getAssetRoot()).is_absolute());
    AssetRequests requests;
    EXPECT_FALSE(engine::TextureCache::getInstance()->addImage(kPicture)->isPlaceholder());
    EXPECT_EQ(requests.seen(), (std::map<std::string, bool>{{kPicture, true}}));
}

// Only package assets are reported: a missing one as not found, a path inside the asset folder by
// its name, a file of the writable folder (a saved picture) not at all.
TEST_F(VerbatimNames, OnlyPackageAssetsAreReported) {
    const std::string saved = FileUtils::instance().getWritablePath() + "Image_Save.png";
    // A real picture under the writable path: it has to load and yet leave no entry in the map.
    fs::copy_file(root_ + kPicture, saved);
    AssetRequests requests;
    auto* cache = engine::TextureCache::getInstance();

    EXPECT_TRUE(cache->addImage("no such [picture]'s~.png")->isPlaceholder());
    EXPECT_FALSE(cache->addImage(saved)->isPlaceholder());
    // The full path is reported as the bare name. SetUp emptied the cache and this test has not
    // loaded the picture before, so the look-up really happens.
    EXPECT_FALSE(cache->addImage(root_ + kPicture)->isPlaceholder());
    engine::AudioEngine::getInstance()->playEffect("no such sound .mp3");
    EXPECT_TRUE(engine::loadPropertyList("no such table.plist").isNone());
    engine::RefPtr<engine::Font> font(engine::Font::create("NO SUCH FONT"));  // falls back to another font

    // The missing font is listed without an extension, unlike a found one, which is reported with
    // ".ttf". The saved picture must not appear.
    const std::map<std::string, bool> expected = {
        {"no such [picture]'s~.png", false},
        {kPicture, true},
        {"no such sound .mp3", false},
        {"no such table.plist", false},
        {"NO SUCH FONT", false},
    };
    EXPECT_EQ(requests.seen(), expected);
}

}  // namespace
