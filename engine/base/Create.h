// The one shape of every `create` in the engine and the game: the object is allocated with its
// members at their start values (value-initialised: zero, false or null unless the class gives
// another), its initialiser runs inside the call, and it comes back autoreleased. When the
// initialiser fails the object is freed and the answer is null.
//
//   Sprite* Sprite::create(const std::string& file) {
//       return engine::createWith<Sprite>([&](Sprite& s) { return s.initWithFile(file); });
//   }
//   Mainscreen* Mainscreen::create() { return engine::create<Mainscreen>(); }   // runs init()
//
// A class whose constructor is not public grants it with `friend struct engine::Construct;`.
#pragma once
#include <utility>

namespace engine {

/// Allocates a T, value-initialised. Befriended by classes that keep their constructor hidden.
struct Construct {
    template <class T>
    static T* make() {
        return new T();
    }
};

/// Makes a T, runs `init(T&)` on it and hands it back autoreleased; null (and freed) when init
/// answers false.
template <class T, class Init>
T* createWith(Init&& init) {
    T* made = Construct::make<T>();
    if (!std::forward<Init>(init)(*made)) {
        made->release();
        return nullptr;
    }
    made->autorelease();
    return made;
}

/// Makes a T and runs its `init(args...)`; see createWith.
template <class T, class... Args>
T* create(Args&&... args) {
    return createWith<T>([&](T& made) { return made.init(std::forward<Args>(args)...); });
}

}  // namespace engine
