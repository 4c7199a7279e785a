#!/usr/bin/env bash
# Runs a command on a private virtual X server (Xvfb) of its own, for tests that open real
# windows. Xvfb picks a free display number itself (-displayfd), so many such commands may run at
# once; the server ends with the command. With --window-manager a small window manager runs on
# it too, for tests of what an operator's desktop does: activation, focus and menus. With
# PARVEX_XFT_DPI set (144, say), the desktop announces that resolution to its programs (Xft.dpi),
# as a desktop scaled to 150 % does, and Qt scales its windows to match.
#   scripts/with-display.sh [--window-manager] COMMAND [ARGS...]
set -euo pipefail
window_manager=false
if [ "${1:-}" = --window-manager ]; then
  window_manager=true
  shift
fi
number_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$number_file" 2>/dev/null &
server=$!
manager=
cleanup() {
  if [ -n "$manager" ]; then
    kill "$manager" 2>/dev/null || true
    wait "$manager" 2>/dev/null || true
  fi
  kill "$server" 2>/dev/null || true
  wait "$server" 2>/dev/null || true
  rm -f "$number_file"
}
trap cleanup EXIT
for _ in $(seq 100); do
  [ -s "$number_file" ] && break
  kill -0 "$server" 2>/dev/null || { echo "Xvfb did not start" >&2; exit 1; }
  sleep 0.05
done
[ -s "$number_file" ] || { echo "Xvfb gave no display" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$number_file")"
if $window_manager; then
  # The server's built-in font, since no other may be installed.
  evilwm -fn fixed >/dev/null 2>&1 &
  manager=$!
  # Ready once it names its check window on the root window.
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    kill -0 "$manager" 2>/dev/null || { echo "The window manager did not start" >&2; exit 1; }
    sleep 0.05
  done
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" \
    || { echo "The window manager did not take the display" >&2; exit 1; }
fi
if [ -n "${PARVEX_XFT_DPI:-}" ]; then
  # Where xrdb would put it: the root window's resource database, which Qt reads at start.
  xprop -root -format RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "$(printf 'Xft.dpi:\t%s\n' "$PARVEX_XFT_DPI")"
fi
export QT_QPA_PLATFORM=xcb
# No session bus: Qt's accessibility bridge would otherwise ask D-Bus to start one for this
# display, and that call can hang for good when several such servers start at once.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$number_file.no-bus"
"$@"
