#!/usr/bin/env bash
# Makes the README's pictures again. Run ./run build first.
set -euo pipefail
cd "$(dirname "$0")/../.."

film() {
    build/bingo-film --out docs/screenshots --size 960x540 --winners 2,3,1 "$@"
}

film --screen 1 --first-match-in 120 wait:23 shot:lobby-cloud
film --screen 1 --first-match-in 120 --classic wait:23 shot:lobby-classic
film --screen 1 sound:prize-kuadra wait:65 sound:numbers wait:1 shot:match-cloud
film --screen 1 --classic sound:prize-kuadra wait:65 sound:numbers wait:1 shot:match-classic sound:prize-kina wait:2.5 shot:prize
film --screen 1 --classic --super-every 1 screen:7 sound:chest wait:3.2 shot:super-draw
