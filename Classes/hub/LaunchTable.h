// What the order book's play button launches: one row per item a customer can order, in the
// order the hub tests them (accessory items, then garment items, then outfit items), with the
// chooser globals the row stores before the scene is made and the factory of the first scene of
// the item's workshop chain. The fitting room, the counter girl and the gift table push the side
// games through the three entries after it.
//
// Each row names its workshop's step chain (StepChain.h): the launch makes the chain's first step
// wrapped in the chain's head hand-over (the round iris of 1.5 s). Each row is one line of
// LaunchTable.cpp, and each workshop has its own include line there.
#pragma once
#include <array>

namespace engine {
class Scene;
}

namespace SceneKit {
class StepChain;
}

namespace LaunchTable {

/// The three order kinds, numbered as the arrivals draw them.
enum class OrderKind { Garment = 1, Outfit = 2, Accessory = 3 };

enum class Item { Belt, Cap, Necklace, Muffler, Trousers, Jacket, Shoes, Shirt, Skirt, Sandals, Dress, Top };
constexpr int kItemCount = 12;

/// One chooser global and the value the row stores in it.
struct ChooserStore {
    bool* global = nullptr;
    bool value = false;
};

struct Row {
    OrderKind kind;
    Item item;
    const char* itemName;   ///< "belt", "cap", ...: the item as log lines name it
    const char* sceneName;  ///< the class of the item's first scene ("Ph6_beltView")
    /// The chooser globals, stored in this order before the factory runs (none: all null).
    std::array<ChooserStore, 3> chooser;
    /// The workshop's chain.
    const SceneKit::StepChain* chain = nullptr;
};

/// The twelve rows: accessory (belt, cap, necklace, muffler), garment (trousers, jacket, shoes,
/// shirt), outfit (skirt, sandals, dress, top).
const std::array<Row, kItemCount>& rows();
/// The row of an item.
const Row& rowOf(Item item);

/// Stores the row's chooser globals in their order and makes its first scene, wrapped in the head
/// hand-over's transition (the caller pushes it as it is); null for a row without a chain.
engine::Scene* launch(const Row& row);

// The side games the hub pushes itself.
engine::Scene* measuringScene();  ///< Phase15_MeasureVIew: the fitting room
engine::Scene* dressUpScene();    ///< PH16_Counter_DressUP: the counter girl
engine::Scene* giftScene();       ///< ph10_Gift_View: the gift table

}  // namespace LaunchTable
