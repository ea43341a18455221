#!/usr/bin/env bash
# Sets up, builds and starts the game. Unless the configuration resource points at another host, the
# local game service starts first (its accounts under the game's data folder) and stops when the game
# ends. Extra arguments go to the game.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"
cd "$root"
cmake --preset default >/dev/null
cmake --build --preset default --target quendra quendra_server quendra_game_server
config="$root/content/resources/Config/Tessam/Zuhmel/ProductionWebConfig.txt"
host="$(sed -n 's/^Host *= *//p' "$config" | tr -d '\r')"
data="${QUENDRA_DATA_DIR:-${XDG_DATA_HOME:-$HOME/.local/share}/quendra}"
service_pid=""
game_server_pid=""
stop_service() {
  for pid in "$service_pid" "$game_server_pid"; do
    if [[ -n "$pid" ]]; then
      kill "$pid" 2>/dev/null || true
      wait "$pid" 2>/dev/null || true
    fi
  done
}
# The simulated store signs its receipts with a key made for this run; the local service checks them with it.
if [[ -z "${QUENDRA_STORE_KEY:-}" ]]; then
  QUENDRA_STORE_KEY="$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')"
  export QUENDRA_STORE_KEY
fi
# The realtime game server's own key for the service's game-server routes, made for this run and handed to
# those two processes alone: the game never sees it, so no player can act as the game server.
game_server_key="${QUENDRA_GAME_SERVER_KEY:-$(od -An -N32 -tx1 /dev/urandom | tr -d ' \n')}"
unset QUENDRA_GAME_SERVER_KEY
case "$host" in
  http://127.0.0.1:*|http://localhost:*)
    mkdir -p "$data/service"
    rm -f "$data/service/ready"
    QUENDRA_GAME_SERVER_KEY="$game_server_key" "$root/build/default/server/quendra_server" --config "$config" --data "$data/service" \
      --ready-file "$data/service/ready" &
    service_pid=$!
    trap stop_service EXIT
    for _ in $(seq 1 100); do
      [[ -s "$data/service/ready" ]] && break
      kill -0 "$service_pid" 2>/dev/null || { echo "play.sh: the local game service did not start" >&2; service_pid=""; break; }
      sleep 0.05
    done
    # The realtime game server of live matches (its port in the configuration's comment: 15055). It seats only
    # the players the service matched, by their seat tickets; a game launched straight into a room (--room) holds
    # none, so then the seats are open.
    seats=()
    for arg in "$@"; do [[ "$arg" == "--room" ]] && seats=(--open-seats); done
    QUENDRA_GAME_SERVER_KEY="$game_server_key" "$root/build/default/server/game/quendra_game_server" \
      --config "$config" "${seats[@]}" &
    game_server_pid=$!
    ;;
esac
status=0
"$root/build/default/app/quendra" "$@" || status=$?
exit "$status"
