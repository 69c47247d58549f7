// Where the headless program plugs the game in: installGameEntry() hands the game's start-up
// (its application delegate's launch) to the harness.
#pragma once

namespace headless {

void installGameEntry();

}  // namespace headless
