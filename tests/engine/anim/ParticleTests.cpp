// Particle systems: the plist keys, determinism under a seed, emission over the duration,
// stop and reset, the embedded picture, and bad files.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cmath>
#include <filesystem>

#include "AnimTestSupport.h"
#include "engine/base/Random.h"
#include "engine/base/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"

using namespace engine;
using anim_test::LogCapture;
using anim_test::TempDir;

namespace {

// Wraps the given keys in a complete plist whose root is one dictionary. The body is inserted as
// it stands, so the caller must supply well-formed XML.
std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\"><dict>" + body + "</dict></plist>\n";
}

std::string real(const char* key, double value) {
    // to_string writes six decimals, so -1 becomes -1.000000 and anything finer than a millionth
    // is lost.
    return std::string("<key>") + key + "</key><real>" + std::to_string(value) + "</real>";
}

std::string integer(const char* key, int value) {
    return std::string("<key>") + key + "</key><integer>" + std::to_string(value) + "</integer>";
}

std::string string(const char* key, const std::string& value) {
    // The value is not escaped: characters such as & or < would break the XML.
    return std::string("<key>") + key + "</key><string>" + value + "</string>";
}

/// A gravity burst with a variance on everything that moves a particle.
ParticleConfig sprayConfig() {
    ParticleConfig c;
    c.maxParticles = 50;
    // A negative duration means the system emits without end; the timed tests overwrite it.
    c.duration = -1.f;
    c.lifespan = 1.f;
    // Lives range from 0.5 to 1.5 s. The emission rate is maxParticles over lifespan, here 50 a
    // second.
    c.lifespanVariance = 0.5f;
    c.angle = 90.f;
    c.angleVariance = 30.f;
    c.speed = 100.f;
    c.speedVariance = 20.f;
    c.gravity = {0.f, -50.f};
    c.radialAccel = 5.f;
    c.radialAccelVariance = 2.f;
    c.startSize = 8.f;
    c.startSizeVariance = 2.f;
    c.sourcePositionVariance = {10.f, 4.f};
    return c;
}

std::vector<Vec2> positionsAfterRun(uint64_t seed) {
    // The seed must be set before the system exists, so that every random draw of the run comes
    // after it.
    seedRandom(seed);
    RefPtr<ParticleSystem> system = ParticleSystem::createWithConfig(sprayConfig(), nullptr);
    // 20 steps of 1/30 s make about 0.67 s, long enough for some 33 particles to be emitted.
    for (int i = 0; i < 20; ++i) system->update(1.f / 30.f);
    std::vector<Vec2> positions;
    for (const Particle& p : system->getParticles()) positions.push_back(p.pos);
    return positions;
}

std::string gzip(const std::vector<uint8_t>& bytes) {
    z_stream s{};
    // 15 is the largest window and the added 16 asks zlib for a gzip header and trailer instead of
    // its own. The checks here are EXPECT because ASSERT cannot be used in a function that returns
    // a value.
    EXPECT_EQ(deflateInit2(&s, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY), Z_OK);
    // Room for the worst case plus a little more, so that a single deflate call with Z_FINISH can
    // complete the stream.
    std::string out(deflateBound(&s, uLong(bytes.size())) + 32, '\0');
    // The zlib field is not const by default, but deflate only reads its input.
    s.next_in = const_cast<Bytef*>(bytes.data());
    s.avail_in = uInt(bytes.size());
    s.next_out = reinterpret_cast<Bytef*>(out.data());
    s.avail_out = uInt(out.size());
    EXPECT_EQ(deflate(&s, Z_FINISH), Z_STREAM_END);
    // Cuts the buffer to the bytes really written; the spare zeros must not follow the gzip
    // trailer.
    out.resize(s.total_out);
    deflateEnd(&s);
    return out;
}

std::string base64(const std::string& bytes) {
    static const char* table = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    size_t i = 0;
    // Written as i + 2 < size because size - 2 would wrap round for inputs shorter than two bytes.
    for (; i + 2 < bytes.size(); i += 3) {
        // The casts to uint8_t stop bytes above 127 from being sign-extended and spilling ones
        // into the higher bits.
        uint32_t v = uint8_t(bytes[i]) << 16 | uint8_t(bytes[i + 1]) << 8 | uint8_t(bytes[i + 2]);
        for (int k = 18; k >= 0; k -= 6) out += table[(v >> k) & 63];
    }
    // One byte left over gives two characters and "==", two give three characters and "=". Four
    // bytes in all thus become eight characters.
    if (i < bytes.size()) {
        uint32_t v = uint8_t(bytes[i]) << 16 | (i + 1 < bytes.size() ? uint8_t(bytes[i + 1]) << 8 : 0);
        out += table[(v >> 18) & 63];
        out += table[(v >> 12) & 63];
        out += i + 1 < bytes.size() ? table[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

class ParticleTest : public ::testing::Test {
protected:
    // Runs before the members are destroyed, so autoreleased systems are gone before the folder is
    // deleted.
    void TearDown() override { AutoreleasePool::instance().drain(); }
    TempDir dir_;
};

}  // namespace

TEST_F(ParticleTest, ReadsTheEmitterKeysOfAPlist) {
    std::string body = integer("maxParticles", 40) + real("duration", 0.5) + real("particleLifespan", 2.0) +
                       integer("emitterType", 1) + real("maxRadius", 60) + real("minRadius", 10) +
                       real("rotatePerSecond", 90) + real("startParticleSize", 12) +
                       real("finishParticleSize", -1) + real("startColorRed", 0.25) +
                       real("finishColorVarianceAlpha", 0.5) + real("sourcePositionx", 160) +
                       real("sourcePositiony", 240) + integer("positionType", 2) +
                       integer("blendFuncSource", 770) + integer("blendFuncDestination", 1) +
                       string("textureFileName", "spark.png");
    std::string xml = plist(body);
    std::string error;
    // The parser works on bytes and a length; on failure the result is empty and error holds the
    // message shown by the assertion below.
    auto c = ParticleConfig::parse(reinterpret_cast<const uint8_t*>(xml.data()), xml.size(), &error);
    ASSERT_TRUE(c) << error;
    EXPECT_EQ(c->maxParticles, 40);
    // Derived rather than read: 40 particles over a life of 2 s is 20 a second. The duration of
    // 0.5 plays no part.
    EXPECT_FLOAT_EQ(c->emissionRate(), 20.f);
    EXPECT_EQ(c->emitterType, ParticleEmitterType::Radius);
    EXPECT_FLOAT_EQ(c->maxRadius, 60.f);
    // The -1 must come through as it is, not be clamped to zero.
    EXPECT_FLOAT_EQ(c->finishSize, -1.f);
    EXPECT_FLOAT_EQ(c->startColor.r, 0.25f);
    EXPECT_FLOAT_EQ(c->startColor.g, 1.f);  // absent keys keep their defaults
    EXPECT_FLOAT_EQ(c->finishColorVariance.a, 0.5f);
    EXPECT_EQ(c->positionType, ParticlePositionType::Grouped);
    EXPECT_EQ(c->blend, BlendFunc::additive());
    EXPECT_EQ(c->textureFileName, "spark.png");
}

TEST_F(ParticleTest, TheNodeStartsAtTheFilesSourcePositionUntilPlaced) {
    LogCapture logs;  // the missing picture logs
    std::string file = dir_.write("p.plist", plist(integer("maxParticles", 5) + real("particleLifespan", 1) +
                                                   real("sourcePositionx", 160) + real("sourcePositiony", 240)));
    RefPtr<ParticleSystem> system = ParticleSystem::create(file);
    // The source position of the file becomes the node's own position, and a later setPosition
    // replaces it instead of adding to it.
    EXPECT_EQ(system->getPosition(), Vec2(160.f, 240.f));
    system->setPosition(10.f, 20.f);
    EXPECT_EQ(system->getPosition(), Vec2(10.f, 20.f));
}

TEST_F(ParticleTest, TheSameSeedGivesTheSameParticles) {
    std::vector<Vec2> first = positionsAfterRun(42), again = positionsAfterRun(42), other = positionsAfterRun(43);
    // Guards the comparisons below: two empty lists would be equal and prove nothing.
    ASSERT_GT(first.size(), 10u);
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
}

TEST_F(ParticleTest, EndlessSystemsKeepEmittingAndTimedOnesFinishInPlace) {
    RefPtr<Node> parent = Node::create();
    ParticleConfig endless = sprayConfig();
    ParticleConfig timed = sprayConfig();
    timed.duration = 0.5f;
    // Without variance each particle lives exactly 1 s, so the timed system is over shortly after
    // 0.5 + 1 = 1.5 s.
    timed.lifespanVariance = 0.f;
    ParticleSystem* forever = ParticleSystem::createWithConfig(endless, nullptr);
    ParticleSystem* burst = ParticleSystem::createWithConfig(timed, nullptr);
    parent->addChild(forever);
    parent->addChild(burst);
    for (int i = 0; i < 300; ++i) {  // ten seconds
        forever->update(1.f / 30.f);
        burst->update(1.f / 30.f);
    }
    EXPECT_TRUE(forever->isActive());
    EXPECT_GT(forever->getParticleCount(), 0u);
    EXPECT_FALSE(burst->isActive());
    EXPECT_TRUE(burst->isFinished());
    EXPECT_EQ(burst->getParent(), parent.get());  // left in place unless asked

    ParticleSystem* removed = ParticleSystem::createWithConfig(timed, nullptr);
    removed->setAutoRemoveOnFinish(true);
    parent->addChild(removed);
    // 60 steps are 2 s, enough for the 1.5 s the system needs. The parent is checked before each
    // step, so the system is not updated again once it has removed itself.
    for (int i = 0; i < 60 && removed->getParent(); ++i) removed->update(1.f / 30.f);
    // The endless system and the first burst remain; the third child has gone.
    EXPECT_EQ(parent->getChildrenCount(), 2u);
}

TEST_F(ParticleTest, StopLetsParticlesPlayOutAndResetStartsAfresh) {
    RefPtr<ParticleSystem> system = ParticleSystem::createWithConfig(sprayConfig(), nullptr);
    system->update(0.5f);
    size_t live = system->getParticleCount();
    ASSERT_GT(live, 0u);
    system->stopSystem();
    EXPECT_FALSE(system->isActive());
    system->update(0.1f);
    // At most, not equal: particles with short lives may expire during this step.
    EXPECT_LE(system->getParticleCount(), live);  // none added
    // Two seconds exceed the longest life of 1.5 s, so whatever was alive at the stop is gone.
    system->update(2.f);
    EXPECT_EQ(system->getParticleCount(), 0u);
    system->resetSystem();
    EXPECT_TRUE(system->isActive());
    system->update(0.2f);
    EXPECT_GT(system->getParticleCount(), 0u);
}

TEST_F(ParticleTest, RadiusEmittersCircleInwards) {
    ParticleConfig c;
    c.maxParticles = 4;  // one every 0.5 s
    c.lifespan = 2.f;
    c.emitterType = ParticleEmitterType::Radius;
    c.maxRadius = 100.f;
    c.minRadius = 20.f;
    c.rotatePerSecond = 90.f;
    RefPtr<ParticleSystem> system = ParticleSystem::createWithConfig(c, nullptr);
    // The rate is 4 / 2 s, so the second particle is not due until 1 s. The new particle is moved
    // by the whole step, not just by the 0.1 s since its emission was due.
    system->update(0.6f);  // emits one particle and moves it 0.6 s
    ASSERT_EQ(system->getParticleCount(), 1u);
    const Particle& p = system->getParticles()[0];
    // The radius shrinks by (100 - 20) / 2 s = 40 a second, which leaves 76 after 0.6 s.
    EXPECT_NEAR(p.pos.length(), 100.f - 40.f * 0.6f, 1e-3f);
    // The particle sits at minus (cos, sin) times the radius, so both signs are turned back before
    // taking the angle: 90 x 0.6 = 54 degrees.
    EXPECT_NEAR(std::atan2(-p.pos.y, -p.pos.x), degreesToRadians(90.f * 0.6f), 1e-4f);
}

TEST_F(ParticleTest, DrawsOneTexturedBatchWithTheFilesBlendPair) {
    RefPtr<ParticleSystem> system = ParticleSystem::createWithConfig(sprayConfig(), nullptr);
    system->update(0.3f);
    DrawList list;
    RenderContext ctx{&list, AffineTransform::identity()};
    system->visit(ctx, AffineTransform::identity());
    // All particles share one command, however many there are.
    ASSERT_EQ(list.size(), 1u);
    const auto* batch = std::get_if<TrianglesCommand>(&list.commands()[0]);
    // get_if gives null when the command is of another kind, so this also checks the type.
    ASSERT_TRUE(batch);
    // Six vertices a particle: two separate triangles for each quad, with no vertex shared.
    EXPECT_EQ(batch->vertices.size(), system->getParticleCount() * 6);
    // sprayConfig sets no blend, so this is the default pair of a config.
    EXPECT_EQ(batch->blend, BlendFunc::additive());
}

TEST_F(ParticleTest, AnEmbeddedGzipPictureBecomesTheTexture) {
    RefPtr<Image> picture(Image::create(3, 5));
    // The data is nested the way the loader must unpack it: PNG inside gzip inside base64.
    std::string data = base64(gzip(picture->encodePng()));
    std::string file = dir_.write("embedded.plist", plist(integer("maxParticles", 5) + real("particleLifespan", 1) +
                                                          string("textureFileName", "not_on_disk.png") +
                                                          string("textureImageData", data)));
    RefPtr<ParticleSystem> system = ParticleSystem::create(file);
    ASSERT_TRUE(system->getTexture());
    EXPECT_FALSE(system->getTexture()->isPlaceholder());
    // Unequal sides reveal a swapped width and height.
    EXPECT_EQ(system->getTexture()->getPixelsWide(), 3);
    EXPECT_EQ(system->getTexture()->getPixelsHigh(), 5);
}

TEST_F(ParticleTest, BadFilesLogAndGiveAnEmptySystem) {
    struct Case { const char* name; std::string bytes; };
    // Three ways to fail: text that is no plist, a valid plist whose root is an array, and a file
    // cut after 150 characters, inside the opening plist tag and before any key.
    const Case cases[] = {
        {"garbage.plist", "this is not a plist <dict>"},
        {"array.plist", "<?xml version=\"1.0\"?><plist version=\"1.0\"><array/></plist>"},
        {"truncated.plist", plist(integer("maxParticles", 5)).substr(0, 150)},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so that a line logged for an earlier file cannot satisfy
        // the check.
        LogCapture logs;
        RefPtr<ParticleSystem> system = ParticleSystem::create(dir_.write(c.name, c.bytes));
        // Even a bad file must give an object, so that callers can add and update it without a
        // null check.
        ASSERT_TRUE(system) << c.name;
        EXPECT_TRUE(logs.contains(c.name)) << c.name;
        EXPECT_FALSE(system->isActive()) << c.name;
        system->update(1.f);
        EXPECT_EQ(system->getParticleCount(), 0u) << c.name;
    }
    LogCapture logs;
    RefPtr<ParticleSystem> missing = ParticleSystem::create(dir_.path() + "/absent.plist");
    EXPECT_TRUE(logs.contains("absent.plist"));

    std::string broken = dir_.write("badpicture.plist", plist(integer("maxParticles", 5) + real("particleLifespan", 1) +
                                                              string("textureImageData", "!!!!")));
    RefPtr<ParticleSystem> placeholder = ParticleSystem::create(broken);
    EXPECT_TRUE(placeholder->getTexture()->isPlaceholder());
    EXPECT_TRUE(logs.contains("badpicture.plist"));
}

// A picture name inside a particle file stays inside the file's folder and the asset folder:
// absolute paths, "..", folders and devices are refused with one log line and the placeholder,
// never read (a "/dev/zero" read would never end).
TEST_F(ParticleTest, PictureNamesReachingOutsideTheFoldersAreRefused) {
    RefPtr<Image> dot(Image::create(3, 5));
    std::filesystem::create_directories(dir_.path() + "/pics");
    ASSERT_TRUE(dot->saveToFile(dir_.path() + "/pics/dot.png"));
    const std::string body = integer("maxParticles", 5) + real("particleLifespan", 1);
    {
        LogCapture logs;
        // The name is found relative to the folder of the plist, and folders below it are allowed.
        RefPtr<ParticleSystem> good = ParticleSystem::create(dir_.write("good.plist", plist(body + string("textureFileName", "pics/dot.png"))));
        EXPECT_FALSE(good->getTexture()->isPlaceholder());
        EXPECT_EQ(good->getTexture()->getPixelsWide(), 3);
        // The accepted name must log nothing, which shows that the refusals below are not logged
        // for every picture.
        EXPECT_TRUE(logs.lines().empty());
    }
    // The folder must really exist, so that its name is refused for being a folder and not for
    // being absent.
    std::filesystem::create_directories(dir_.path() + "/afolder");
    // Two of these names, the one with ".." inside and the one starting with "./", lead to the
    // very picture accepted above. They are still refused: the spelling of the name counts, not
    // only where it ends up.
    for (const char* name : {"/etc/passwd", "../../../../dev/zero", "pics/../pics/dot.png", ".", "afolder",
                             "./pics/dot.png"}) {
        SCOPED_TRACE(name);
        LogCapture logs;
        RefPtr<ParticleSystem> system = ParticleSystem::create(dir_.write("bad.plist", plist(body + string("textureFileName", name))));
        ASSERT_TRUE(system);
        EXPECT_TRUE(system->getTexture()->isPlaceholder());
        // Exactly one, so a name tried against both folders must not be reported twice.
        EXPECT_EQ(logs.count("refused"), 1);
    }
}
