// The shared globals are declared once: every one of them, set away from its start value through
// the one list, comes back with the reset; a group's reset touches that group only.
#include <gtest/gtest.h>

#include <type_traits>

#include "EveryState.h"
#include "shell/platform/SharedState.h"

namespace {

template <class T>
void moveAway(T& value) {
    // bool has its own branch ahead of the arithmetic one, which also accepts it: true + 7
    // converts back to true and would not move.
    if constexpr (std::is_same_v<T, bool>) value = !value;
    else if constexpr (std::is_arithmetic_v<T>) value = static_cast<T>(value + 7);
    else if constexpr (std::is_pointer_v<T>) value = reinterpret_cast<T>(static_cast<uintptr_t>(0x40));
    else if constexpr (std::is_same_v<T, HostFlag>) value.store(!value.load());
    else if constexpr (std::is_same_v<T, HostFloat>) value.store(value.load() + 7.f);
    else value.fill(3);  // PreValueArray
}

template <class T, class V>
bool atStart(const T& value, const V& start) {
    if constexpr (std::is_same_v<T, HostFlag> || std::is_same_v<T, HostFloat>) return value.load() == start;
    else return value == start;
}

void moveAll() {
// Expands to one moveAway call for each global in the list, whatever its type.
#define MOVE_AWAY(group, type, name, start) moveAway(name);
    SEAMLARK_EVERY_STATE(MOVE_AWAY)
#undef MOVE_AWAY
}

TEST(SharedState, TheResetPutsEveryGlobalBackToItsStartValue) {
    moveAll();
// Proves that each value really moved; one that had not would pass the check after the reset
// without being reset.
#define CHECK_MOVED(group, type, name, start) EXPECT_FALSE(atStart(name, start)) << #name;
    SEAMLARK_EVERY_STATE(CHECK_MOVED)
#undef CHECK_MOVED
    resetSharedGlobals();
#define CHECK_RESET(group, type, name, start) EXPECT_TRUE(atStart(name, start)) << #name;
    SEAMLARK_EVERY_STATE(CHECK_RESET)
#undef CHECK_RESET
}

TEST(SharedState, AGroupResetTouchesThatGroupOnly) {
    for (StateGroup reset : {StateGroup::Kept, StateGroup::Outfit, StateGroup::Order}) {
        // moveAll has to begin from the start values: a bool left flipped by the last round would
        // be flipped back to its start.
        resetSharedGlobals();
        moveAll();
        resetSharedState(reset);
// Holds both ways: a global is at its start value exactly when its group is the one just reset.
#define CHECK_GROUP(group, type, name, start) \
    EXPECT_EQ(atStart(name, start), StateGroup::group == reset) << #name;
        SEAMLARK_EVERY_STATE(CHECK_GROUP)
#undef CHECK_GROUP
    }
    // Leaves the globals at their start values for tests that run later in the same process.
    resetSharedGlobals();
}

TEST(SharedState, TheOutfitGroupHoldsTheCounterGirlsOutfitAndTheFittingRoom) {
    moveAll();
    resetSharedState(StateGroup::Outfit);
    EXPECT_EQ(CAP_var, 0);
    EXPECT_EQ(Dress_var, 0);
    EXPECT_FALSE(isdressvisible);
    EXPECT_FALSE(Issizeviewopen);
    EXPECT_NE(book_char, 0) << "the order being made is the night's to clear";
    resetSharedState(StateGroup::Order);
    EXPECT_EQ(book_char, 0);
    resetSharedGlobals();
}

}  // namespace
