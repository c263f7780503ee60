#!/usr/bin/env bash
# The main window shows when the program starts at the same moment as the
# window manager, as a desktop session's autostart starts them: under Xvfb,
# openbox and the program are started together, and the window must be
# mapped and managed (WM_STATE Normal) within the bound. Three starts, each
# on a fresh display and a fresh user folder. Skipped (77) without Xvfb,
# openbox or the X utilities. Usage: StartWithWindowManager.sh PROGRAM
set -u
program="$1"
for tool in Xvfb openbox xwininfo xprop; do
  command -v "$tool" >/dev/null || { echo "no $tool: skipped"; exit 77; }
done

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT

# The window of the title, mapped and managed; its id on stdout.
shown() {
  local id
  id=$(xwininfo -root -tree 2>/dev/null | grep -F '"Valmoro 4 ORBIS"' | awk '{print $1}' | head -1)
  [ -n "$id" ] && xwininfo -id "$id" 2>/dev/null | grep -q "Map State: IsViewable" &&
    xprop -id "$id" WM_STATE 2>/dev/null | grep -q "window state: Normal"
}

start() {
  local round="$1" home="$work/$1"
  mkdir -p "$home/run"
  chmod 700 "$home/run"
  exec 3>"$home/display"
  Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp >"$home/xvfb.log" 2>&1 &
  pids+=($!)
  exec 3>&-
  for _ in $(seq 200); do [ -s "$home/display" ] && break; sleep 0.025; done
  [ -s "$home/display" ] || { echo "round $round: Xvfb did not start"; return 1; }
  export DISPLAY=":$(head -1 "$home/display")"
  export HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/run"
  unset QT_QPA_PLATFORM WAYLAND_DISPLAY
  openbox --sm-disable >"$home/openbox.log" 2>&1 &
  pids+=($!)
  "$program" >"$home/program.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 150); do
    shown && return 0
    sleep 0.1
  done
  echo "round $round: the main window did not show within 15 s"
  xwininfo -root -tree | grep -F '"Valmoro 4 ORBIS"'
  cat "$home/program.log"
  return 1
}

for round in 1 2 3; do
  start "$round" || exit 1
  # The program and its display end before the next round.
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null; done
  pids=()
done
echo "the main window showed in every start"
