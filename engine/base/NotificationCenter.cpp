/*
 * Keeps observers in one list in registration order and, on a post, traces the name and then calls
 * the matches from a copy of that list.
 */
#include "engine/base/NotificationCenter.h"

#include <algorithm>

#include "engine/base/Trace.h"

namespace engine {

NotificationCenter& NotificationCenter::instance() {
    static NotificationCenter center;
    return center;
}

int NotificationCenter::addObserver(const std::string& name, std::function<void()> observer) {
    entries_.push_back({nextHandle_, name, std::move(observer)});
    return nextHandle_++;
}

void NotificationCenter::removeObserver(int handle) {
    std::erase_if(entries_, [handle](const Entry& e) { return e.handle == handle; });
}

void NotificationCenter::postNotification(const std::string& name) {
    trace("notify", name);
    // A copy: an observer may add or remove observers while being told.
    const std::vector<Entry> snapshot = entries_;
    // An observer removed during this post is still called, and one added waits for the next post.
    for (const Entry& e : snapshot)
        if (e.name == name && e.observer) e.observer();
}

void NotificationCenter::clear() { entries_.clear(); }

}  // namespace engine
