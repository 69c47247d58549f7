/*
 * Turns plist bytes into a ParticleConfig and unpacks the texture an emitter may carry inside its
 * plist. parse checks the input and the top-level dictionary, then copies key by key through
 * Reader, which keeps the struct's default wherever a number is unusable. The embedded picture
 * stays as base64 text in the config; decodeEmbeddedTexture is a separate step that decodes it
 * and, unless the result is already a PNG, inflates it. Both entry points report failure by an
 * empty result plus an optional reason.
 */
#include "engine/particles/ParticleConfig.h"

#include <zlib.h>

#include <cctype>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/base/Log.h"
#include "engine/data/PropertyList.h"

namespace engine {
namespace {

/// Reads the emitter's keys from the file's top-level dictionary. Numbers may be stored as reals,
/// integers, booleans or numeric text (editors write all four).
class Reader {
public:
    // Keeps a reference only, so the dictionary must outlive the reader.
    explicit Reader(const PlistValue& dict) : dict_(dict) {}

    /// A finite number within float range, or the fallback.
    float number(const std::string& key, float fallback) const {
        // NaN stands for "no number here", so the finite test below catches that case together
        // with stored infinities.
        const double v = dict_[key].asReal(std::numeric_limits<double>::quiet_NaN());
        // The bound of 1e9 lies below the largest 32-bit int (about 2.147e9), so the int casts
        // made from these results further down cannot overflow.
        if (!std::isfinite(v) || std::fabs(v) > 1e9) return fallback;
        return float(v);
    }
    // The current value of out is its own fallback, which is how a missing key keeps the default
    // from the struct.
    void read(const std::string& key, float& out) const { out = number(key, out); }
    std::string text(const std::string& key) const { return dict_.getString(key); }
    Color4F color(const std::string& prefix, Color4F fallback) const {
        // Each channel falls back separately, so a file giving only the red key changes red alone.
        return {number(prefix + "Red", fallback.r), number(prefix + "Green", fallback.g),
                number(prefix + "Blue", fallback.b), number(prefix + "Alpha", fallback.a)};
    }

private:
    const PlistValue& dict_;
};

BlendFactor blendFactor(float glEnum, BlendFactor fallback) {
    // Files store OpenGL's numeric constants in decimal: 770 is 0x0302 and gives SrcAlpha, 771
    // gives OneMinusSrcAlpha. An unlisted number is logged and leaves the fallback in place.
    switch (int(glEnum)) {
        case 0: return BlendFactor::Zero;
        case 1: return BlendFactor::One;
        case 0x0300: return BlendFactor::SrcColor;
        case 0x0301: return BlendFactor::OneMinusSrcColor;
        case 0x0302: return BlendFactor::SrcAlpha;
        case 0x0303: return BlendFactor::OneMinusSrcAlpha;
        case 0x0304: return BlendFactor::DstAlpha;
        case 0x0305: return BlendFactor::OneMinusDstAlpha;
        case 0x0306: return BlendFactor::DstColor;
        case 0x0307: return BlendFactor::OneMinusDstColor;
        default:
            return failWith(fallback, "particles: blend factor %g is not supported, using the default", double(glEnum));
    }
}

}  // namespace

std::optional<ParticleConfig> ParticleConfig::parse(const uint8_t* data, size_t size, std::string* error) {
    // Shared exit for every failure; the reason is copied into the caller's string, so passing a
    // temporary's c_str() is fine. On success error is left untouched.
    auto fail = [&](const char* why) -> std::optional<ParticleConfig> {
        if (error) *error = why;
        return std::nullopt;
    };
    if (!data || size == 0) return fail("empty file");
    if (size > std::numeric_limits<uint32_t>::max()) return fail("file too large");
    std::string why;
    const PlistValue root = parsePropertyList(data, size, "particle file", &why);
    if (root.isNone()) return fail(why.c_str());
    if (root.type() != PlistValue::Type::Dictionary) return fail("the top level is not a dictionary");

    Reader r(root);
    ParticleConfig c;
    float maxParticles = r.number("maxParticles", 0.f);
    if (maxParticles > float(kMaxParticlesLimit)) {
        log("particles: maxParticles %g clamped to %d", double(maxParticles), kMaxParticlesLimit);
        maxParticles = float(kMaxParticlesLimit);
    }
    // Clamped above before this cast; the fraction is dropped and negatives become 0. So 25000
    // gives 10000, 2.7 gives 2 and -5 gives 0.
    c.maxParticles = maxParticles > 0.f ? int(maxParticles) : 0;
    r.read("duration", c.duration);
    r.read("particleLifespan", c.lifespan);
    r.read("particleLifespanVariance", c.lifespanVariance);
    // Only exactly 1 selects Radius; any other value, 1.5 included, means Gravity.
    c.emitterType = r.number("emitterType", 0.f) == 1.f ? ParticleEmitterType::Radius : ParticleEmitterType::Gravity;
    r.read("angle", c.angle);
    r.read("angleVariance", c.angleVariance);

    c.gravity = {r.number("gravityx", 0.f), r.number("gravityy", 0.f)};
    r.read("speed", c.speed);
    r.read("speedVariance", c.speedVariance);
    r.read("radialAcceleration", c.radialAccel);
    r.read("radialAccelVariance", c.radialAccelVariance);
    r.read("tangentialAcceleration", c.tangentialAccel);
    r.read("tangentialAccelVariance", c.tangentialAccelVariance);

    r.read("maxRadius", c.maxRadius);
    r.read("maxRadiusVariance", c.maxRadiusVariance);
    r.read("minRadius", c.minRadius);
    r.read("minRadiusVariance", c.minRadiusVariance);
    r.read("rotatePerSecond", c.rotatePerSecond);
    r.read("rotatePerSecondVariance", c.rotatePerSecondVariance);

    r.read("startParticleSize", c.startSize);
    r.read("startParticleSizeVariance", c.startSizeVariance);
    r.read("finishParticleSize", c.finishSize);
    r.read("finishParticleSizeVariance", c.finishSizeVariance);
    c.startColor = r.color("startColor", c.startColor);
    c.startColorVariance = r.color("startColorVariance", c.startColorVariance);
    c.finishColor = r.color("finishColor", c.finishColor);
    c.finishColorVariance = r.color("finishColorVariance", c.finishColorVariance);
    r.read("rotationStart", c.rotationStart);
    r.read("rotationStartVariance", c.rotationStartVariance);
    r.read("rotationEnd", c.rotationEnd);
    r.read("rotationEndVariance", c.rotationEndVariance);

    c.sourcePosition = {r.number("sourcePositionx", 0.f), r.number("sourcePositiony", 0.f)};
    c.sourcePositionVariance = {r.number("sourcePositionVariancex", 0.f), r.number("sourcePositionVariancey", 0.f)};
    // Truncated before the comparison, unlike emitterType: 1.5 counts as 1 and gives Relative.
    // Values other than 1 and 2 mean Free.
    int positionType = int(r.number("positionType", 0.f));
    c.positionType = positionType == 1 ? ParticlePositionType::Relative
                     : positionType == 2 ? ParticlePositionType::Grouped
                                         : ParticlePositionType::Free;
    c.blend.src = blendFactor(r.number("blendFuncSource", float(c.blend.src)), c.blend.src);
    c.blend.dst = blendFactor(r.number("blendFuncDestination", float(c.blend.dst)), c.blend.dst);
    c.textureFileName = r.text("textureFileName");
    c.textureImageData = r.text("textureImageData");
    return c;
}

namespace {

// Maps the standard alphabet to 0..63; -1 marks any other character, including the '-' and '_' of
// the URL variant.
int base64Value(unsigned char ch) {
    if (ch >= 'A' && ch <= 'Z') return ch - 'A';
    if (ch >= 'a' && ch <= 'z') return ch - 'a' + 26;
    if (ch >= '0' && ch <= '9') return ch - '0' + 52;
    if (ch == '+') return 62;
    if (ch == '/') return 63;
    return -1;
}

// Shifts six bits in per character and emits a byte once eight are waiting. "TWFu" gives 19, 22,
// 5, 46: after two characters bits is 1238 and count 12, so 1238 >> 4 = 77 ('M') goes out and 4
// bits stay; the rest yields 'a' and 'n'. Older bits running off the top do no harm, since at most
// 12 are ever needed and the uint8_t cast drops the others.
bool decodeBase64(const std::string& text, std::vector<uint8_t>& out) {
    uint32_t bits = 0;
    int count = 0;
    for (unsigned char ch : text) {
        // Padding ends the data and leftover bits are discarded: "TQ==" gives the single byte 77,
        // with 4 bits unused.
        if (ch == '=') break;
        // Text in a plist may be wrapped and indented, so whitespace is skipped.
        if (std::isspace(ch)) continue;
        int v = base64Value(ch);
        // out may already hold bytes at this point; the caller discards them on false.
        if (v < 0) return false;
        bits = (bits << 6) | uint32_t(v);
        count += 6;
        if (count >= 8) {
            count -= 8;
            out.push_back(uint8_t(bits >> count));
        }
    }
    return true;
}

/// Inflates gzip or zlib data (zlib tells the two apart), refusing output beyond `limit`.
bool inflateBytes(const std::vector<uint8_t>& in, std::vector<uint8_t>& out, size_t limit) {
    z_stream stream{};
    // 15 allows the largest window, 32 KiB; adding 32 turns on detection of the gzip or zlib
    // header.
    if (inflateInit2(&stream, 15 + 32) != Z_OK) return false;
    stream.next_in = const_cast<Bytef*>(in.data());
    stream.avail_in = uInt(in.size());
    uint8_t chunk[16384];
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = chunk;
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END) break;
        // avail_out is the unused part of the chunk: 384 left means 16,000 bytes were produced.
        out.insert(out.end(), chunk, chunk + (sizeof chunk - stream.avail_out));
        // Tested after each chunk, so out passes the limit by at most one chunk before the loop
        // stops. It overrides Z_STREAM_END too, so a stream that finishes beyond the limit is
        // still refused.
        if (out.size() > limit) status = Z_MEM_ERROR;
        // With the input used up and output room to spare, inflate has nothing more to give, yet
        // no end marker came. A full chunk proves nothing, as more output may be pending, so the
        // loop goes round again.
        if (status == Z_OK && stream.avail_in == 0 && stream.avail_out != 0) status = Z_DATA_ERROR;  // truncated
    }
    inflateEnd(&stream);
    return status == Z_STREAM_END;
}

}  // namespace

std::vector<uint8_t> decodeEmbeddedTexture(const std::string& base64, std::string* error) {
    auto fail = [&](const char* why) {
        if (error) *error = why;
        return std::vector<uint8_t>();
    };
    std::vector<uint8_t> packed;
    if (!decodeBase64(base64, packed) || packed.empty()) return fail("not base64");
    static const uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // Tested before inflating, because plain PNG bytes have no gzip or zlib header and would be
    // refused there. The size check keeps memcmp inside the buffer.
    if (packed.size() >= 8 && std::memcmp(packed.data(), kPngSignature, 8) == 0) return packed;
    // 32 MiB of output; the compressed size says little about how far the data will expand.
    constexpr size_t kLimit = 32u << 20;  // no particle picture is near this
    std::vector<uint8_t> png;
    if (!inflateBytes(packed, png, kLimit)) return fail("not gzip data (or too large)");
    return png;
}

}  // namespace engine
