/*
 * Models sound as times on a clock. Starting a clip appends a PlayInterval; pausing, resuming and
 * stopping only edit its times, and questions such as isAudible are worked out from them on
 * demand. No tick is needed: a clip is over once the clock reaches its end().
 */
#include "engine/audio/RecordingAudioBackend.h"

#include <algorithm>

#include "engine/audio/ClipLength.h"
#include "engine/base/Log.h"

namespace engine {

// --- PlayInterval ---

double PlayInterval::naturalEnd() const {
    // A loop whose length is 0 falls through and ends at its start, so an unreadable clip never
    // counts as playing forever.
    if (loop && length > 0.0) return kNever;
    double end = start + length;
    // Spans must be in time order, since each is compared with the end as already pushed back.
    // Start 10, length 5 gives 15; a pause [12, 14) moves it to 17, and a later pause [16, 20)
    // then counts too and moves it to 21. A pause still open makes the end kNever.
    for (const auto& [from, to] : paused) {
        if (from < end) end = (to == kNever) ? kNever : end + (to - from);
    }
    return end;
}

bool PlayInterval::isPausedAt(double t) const {
    return std::any_of(paused.begin(), paused.end(), [t](const auto& s) { return s.first <= t && t < s.second; });
}

bool PlayInterval::isAudibleAt(double t) const {
    return length > 0.0 && start <= t && t < end() && !isPausedAt(t);
}

bool PlayInterval::isClip(const std::string& file) const {
    if (path == file) return true;
    // The strict size test guarantees a character before the suffix, and that character must be a
    // slash: "a.mp3" matches "/x/a.mp3" but not "/x/ba.mp3".
    return path.size() > file.size() && path.compare(path.size() - file.size(), file.size(), file) == 0 &&
           path[path.size() - file.size() - 1] == '/';
}

// --- RecordingAudioBackend ---

RecordingAudioBackend::RecordingAudioBackend(Clock gameTime, History history)
    : clock_(std::move(gameTime)), history_(history) {
    // Calling an empty std::function throws, so a missing clock is replaced by one that stays at
    // 0.
    if (!clock_) clock_ = [] { return 0.0; };
}

void RecordingAudioBackend::record(std::string what) {
    if (history_ == History::Everything) calls_.push_back({clock_(), std::move(what)});
}

void RecordingAudioBackend::forgetFinished(double now) {
    if (history_ != History::Current) return;
    // Only the newest track is kept; playMusic has already stopped the one before it.
    if (music_.size() > 1) music_.erase(music_.begin(), music_.end() - 1);
    if (effects_.size() < forgetAt_) return;
    std::erase_if(effects_, [now](const PlayInterval& p) { return p.end() <= now; });
    // The next sweep waits until the list has doubled, so the cost of scanning is spread over many
    // starts: 50 survivors set the mark at 100, 20 leave it at 64.
    forgetAt_ = std::max<size_t>(64, effects_.size() * 2);
}

double RecordingAudioBackend::clipLength(const std::string& path) {
    auto it = lengths_.find(path);
    if (it != lengths_.end()) return it->second;
    std::optional<double> seconds = mp3Duration(path);
    if (!seconds) logErrorOnce("audio: cannot play " + path + " (missing or not MP3)");
    // Failures are stored as 0 as well, so each path is scanned once. A file that changes later
    // keeps its first length.
    return lengths_[path] = seconds.value_or(0.0);
}

PlayInterval* RecordingAudioBackend::findEffect(unsigned id) {
    auto it = std::find_if(effects_.begin(), effects_.end(), [id](const PlayInterval& p) { return p.id == id; });
    return it == effects_.end() ? nullptr : &*it;
}

const PlayInterval* RecordingAudioBackend::effect(unsigned id) const {
    return const_cast<RecordingAudioBackend*>(this)->findEffect(id);
}

PlayInterval* RecordingAudioBackend::currentMusic() {
    // Only an explicit stop clears the current track. One that ran out by itself is still
    // returned, and callers compare the time with its end().
    if (music_.empty() || music_.back().stopped != PlayInterval::kNever) return nullptr;
    return &music_.back();
}

const PlayInterval* RecordingAudioBackend::currentMusic() const {
    return const_cast<RecordingAudioBackend*>(this)->currentMusic();
}

// Pausing or resuming something that has already ended changes nothing.
void RecordingAudioBackend::pause(PlayInterval& p, double now) {
    // Refusing a second pause leaves at most one open span, the last one, which is the span resume
    // and stop close.
    if (now >= p.end() || p.isPausedAt(now)) return;
    p.paused.emplace_back(now, PlayInterval::kNever);
}

void RecordingAudioBackend::resume(PlayInterval& p, double now) {
    if (p.stopped != PlayInterval::kNever || p.paused.empty() || p.paused.back().second != PlayInterval::kNever) return;
    p.paused.back().second = now;
}

void RecordingAudioBackend::stop(PlayInterval& p, double now) {
    // A clip that already ended by itself keeps stopped at kNever, so its end() remains the
    // natural one.
    if (p.stopped == PlayInterval::kNever && now < p.end()) p.stopped = now;
    if (!p.paused.empty() && p.paused.back().second == PlayInterval::kNever) p.paused.back().second = now;
}

void RecordingAudioBackend::playMusic(const std::string& path, bool loop) {
    record("music play " + path + (loop ? " loop" : ""));
    double now = clock_();
    // The old track stops at the same clock reading at which the new one starts. As an end is
    // exclusive and a start inclusive, the two never overlap.
    if (PlayInterval* old = currentMusic()) stop(*old, now);
    PlayInterval p;
    p.path = path;
    p.loop = loop;
    p.start = now;
    p.length = clipLength(path);
    p.volume = musicVolume_;
    music_.push_back(std::move(p));
    forgetFinished(now);
}

void RecordingAudioBackend::stopMusic() {
    record("music stop");
    if (PlayInterval* m = currentMusic()) stop(*m, clock_());
}

void RecordingAudioBackend::pauseMusic() {
    record("music pause");
    if (PlayInterval* m = currentMusic()) pause(*m, clock_());
}

void RecordingAudioBackend::resumeMusic() {
    record("music resume");
    if (PlayInterval* m = currentMusic()) resume(*m, clock_());
}

bool RecordingAudioBackend::isMusicPlaying() const {
    const PlayInterval* m = currentMusic();
    // A paused track counts as not playing, as does one that has run out.
    return m && m->isAudibleAt(clock_());
}

void RecordingAudioBackend::setMusicVolume(float volume) {
    record("music volume " + std::to_string(volume));
    // Applies to tracks started from now on; the volume already noted in a running interval stays
    // as it was.
    musicVolume_ = volume;
}

void RecordingAudioBackend::playEffect(unsigned id, const std::string& path, bool loop) {
    record("effect " + std::to_string(id) + " play " + path + (loop ? " loop" : ""));
    PlayInterval p;
    p.id = id;
    p.path = path;
    p.loop = loop;
    p.start = clock_();
    p.length = clipLength(path);
    p.volume = effectsVolume_;
    // Forgetting comes before the push because an unreadable clip ends at its own start and would
    // be dropped at once.
    forgetFinished(p.start);
    effects_.push_back(std::move(p));
}

void RecordingAudioBackend::stopEffect(unsigned id) {
    record("effect " + std::to_string(id) + " stop");
    if (PlayInterval* p = findEffect(id)) stop(*p, clock_());
}

void RecordingAudioBackend::stopAllEffects() {
    record("effects stop all");
    // One clock reading serves the whole loop, so all effects stop at the same time.
    double now = clock_();
    for (PlayInterval& p : effects_) stop(p, now);
}

void RecordingAudioBackend::pauseEffect(unsigned id) {
    record("effect " + std::to_string(id) + " pause");
    if (PlayInterval* p = findEffect(id)) pause(*p, clock_());
}

void RecordingAudioBackend::resumeEffect(unsigned id) {
    record("effect " + std::to_string(id) + " resume");
    if (PlayInterval* p = findEffect(id)) resume(*p, clock_());
}

void RecordingAudioBackend::pauseAllEffects() {
    record("effects pause all");
    double now = clock_();
    for (PlayInterval& p : effects_) pause(p, now);
}

void RecordingAudioBackend::resumeAllEffects() {
    record("effects resume all");
    double now = clock_();
    // This also resumes effects that were paused one by one.
    for (PlayInterval& p : effects_) resume(p, now);
}

void RecordingAudioBackend::setEffectsVolume(float volume) {
    record("effects volume " + std::to_string(volume));
    effectsVolume_ = volume;
}

std::vector<const PlayInterval*> RecordingAudioBackend::effectsOf(const std::string& file) const {
    // The pointers lead into effects_, so they hold only until the next playEffect, which may move
    // or erase entries.
    std::vector<const PlayInterval*> out;
    for (const PlayInterval& p : effects_)
        if (p.isClip(file)) out.push_back(&p);
    return out;
}

bool RecordingAudioBackend::isAudible(const std::string& file, double t) const {
    // With History::Current, a playing that has been forgotten answers false even for a time when
    // it was audible.
    auto audible = [&](const PlayInterval& p) { return p.isClip(file) && p.isAudibleAt(t); };
    return std::any_of(effects_.begin(), effects_.end(), audible) ||
           std::any_of(music_.begin(), music_.end(), audible);
}

}  // namespace engine
