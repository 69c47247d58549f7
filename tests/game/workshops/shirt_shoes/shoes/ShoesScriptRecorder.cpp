// Writes a headless script that plays a shoes order from the launch to the design book and back to
// the shop: it boots the real game with a seed, plays it by reading the scenes (the title's play,
// the garment bubble, the bench's strips and hammers, the spray can and the rubs, the lace colours
// and the bows, the book's save design and OK), and records every touch as a script line at its
// frame.
//
//   build/tests/game/workshops/shirt_shoes/shoes/shoes_script_recorder SEED SOLE UPPER LACE1 LACE2 SCRIPT
//
// A seed whose first day has no shoes order answers 1 and writes nothing. With SEAMLARK_SNAPSHOT_DIR
// set it also saves pictures of every step there.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "ShoesPlay.h"
#include "engine/director/Director.h"
#include "hub/LaunchTable.h"

int main(int argc, char** argv) {
    if (argc != 7) {
        std::fprintf(stderr, "usage: %s SEED SOLE UPPER LACE1 LACE2 SCRIPT\n", argv[0]);
        return 2;
    }
    const uint64_t seed = std::strtoull(argv[1], nullptr, 10);
    const int sole = std::atoi(argv[2]), upper = std::atoi(argv[3]);
    const shoestest::LaceChoice laces{std::atoi(argv[4]), std::atoi(argv[5])};
    gametest::GameHarness game(gametest::scriptOptions(seed));
    game.boot();
    shoestest::Finger finger(game);
    if (!gametest::openShopOrder(finger, LaunchTable::Item::Shoes)) {
        std::fprintf(stderr, "seed %llu: no shoes order on the first day\n", static_cast<unsigned long long>(seed));
        return 1;
    }
    if (!shoestest::playBench(finger, sole, upper) || !shoestest::playPolish(finger) ||
        !shoestest::playLaces(finger, laces) || !shoestest::saveAndClose(finger)) {
        std::fprintf(stderr, "seed %llu: the shoes order did not play through (at %.2f s)\n",
                     static_cast<unsigned long long>(seed), game.gameTime());
        return 1;
    }
    const double end = double(game.frame()) / 60.0;
    std::ofstream out(argv[6]);
    out << "# A shoes order from the shop's order book to the design book and back, seed " << seed << ":\n"
        << "#   seamlark-headless --assets build/assets --seed " << seed << " --script " << argv[6] << " --seconds "
        << int(end + 3) << "\n"
        << "# The title's play leads into the shop; the garment customer's bubble orders shoes. On the bench\n"
        << "# sole " << sole << " and upper " << upper << ", three nails of three hits; the polish sprayed and rubbed on both\n"
        << "# shoes; lace colour " << laces.first << " on the first shoe and " << laces.second
        << " on the second, the bows; the photo, the\n"
        << "# book's save design and OK. Written by shoes_script_recorder (tests/game/workshops/shirt_shoes/shoes).\n"
        << finger.text();
    std::printf("%s: %.1f s\n", argv[6], end);
    return 0;
}
