// The real title frame for the benchmarks: the game booted headless on its generated assets, run
// to the title's note burst (its three skeletons moving, all fifteen notes flying), and that
// frame's draw list
// kept (the scene stays alive, so the list's textures do too).
#pragma once
#include <string>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {
class Node;
}

namespace benchtitle {

struct TitleFrame {
    engine::DrawList list;        // the frame as the director sent it (design space, 1024 x 768)
    engine::Node* scene = nullptr;  // the running scene (for the photo capture)
    std::vector<std::string> pictures;  // the PNG pictures the start up to this frame asked for
    bool ok = false;
};

/// Boots the game once (later calls answer the same frame).
const TitleFrame& titleFrame();

}  // namespace benchtitle
