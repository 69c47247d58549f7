#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game: the desktop window where a display
# exists, otherwise the headless host (which prints its trace). Extra arguments go to the game.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh"
bash "$root/scripts/build.sh" plain
if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" && -x "$root/build/hosts/desktop/seamlark" ]]; then
  exec "$root/build/hosts/desktop/seamlark" --assets "$root/build/assets" "$@"
fi
exec "$root/build/hosts/headless/seamlark-headless" --assets "$root/build/assets" --seconds "${SEAMLARK_SECONDS:-10}" "$@"
