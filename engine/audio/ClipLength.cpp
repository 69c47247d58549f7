#include "engine/audio/ClipLength.h"

#include <mpg123.h>

#include <mutex>

#include "engine/base/FileUtils.h"

namespace engine {

std::optional<double> mp3Duration(const std::string& path) {
    // mpg123 opens the file itself: a folder, a pipe or a device there would never end a scan.
    if (!FileUtils::instance().isReadableFile(path)) return std::nullopt;
    static std::once_flag once;
    std::call_once(once, [] { mpg123_init(); });  // required by older libmpg123, harmless later

    int err = MPG123_OK;
    mpg123_handle* h = mpg123_new(nullptr, &err);
    if (!h) return std::nullopt;
    // Gapless: the encoder's delay and padding, recorded in the LAME tag, are not part of the clip.
    mpg123_param(h, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0);

    std::optional<double> seconds;
    if (mpg123_open(h, path.c_str()) == MPG123_OK) {
        long rate = 0;
        int channels = 0, encoding = 0;
        if (mpg123_scan(h) == MPG123_OK && mpg123_getformat(h, &rate, &channels, &encoding) == MPG123_OK &&
            rate > 0) {
            off_t samples = mpg123_length(h);
            if (samples > 0) seconds = static_cast<double>(samples) / static_cast<double>(rate);
        }
        mpg123_close(h);
    }
    mpg123_delete(h);
    return seconds;
}

}  // namespace engine
