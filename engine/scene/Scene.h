// The root of what is on screen: a node of the design size whose position is its lower-left
// corner.
#pragma once
#include "engine/scene/Node.h"

namespace engine {

class Scene : public Node {
public:
    static Scene* create();
    bool init() override;

protected:
    Scene() = default;
    friend struct Construct;
};

}  // namespace engine
