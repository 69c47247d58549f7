// Named engine notifications (e.g. "event_come_to_foreground" after the host re-created its
// drawing surface): observers register a function under a name; a post calls them in the order
// they registered and traces "notify <name>". Used from the engine thread.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

class NotificationCenter {
public:
    static NotificationCenter& instance();

    /// Answers a handle for removeObserver.
    int addObserver(const std::string& name, std::function<void()> observer);
    void removeObserver(int handle);
    void postNotification(const std::string& name);
    /// Drops every observer (a fresh start).
    void clear();

private:
    struct Entry {
        int handle;
        std::string name;
        std::function<void()> observer;
    };
    std::vector<Entry> entries_;
    int nextHandle_ = 1;
};

}  // namespace engine
