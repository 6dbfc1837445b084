#!/usr/bin/env bash
# Runs a program on a display of its own: a virtual 1024x768 X screen
# (Xvfb) with the real platform plugin and the installed fonts, as the
# program shows on a cashier's screen. The screen tests run through it.
# Xvfb picks a free display itself (-displayfd), so many can run at once.
set -euo pipefail
if [ $# -eq 0 ]; then
  echo "usage: $0 PROGRAM [ARGS...]" >&2
  exit 2
fi
if ! command -v Xvfb >/dev/null; then
  echo "on-screen: Xvfb is missing (scripts/install-deps.sh installs it)" >&2
  exit 1
fi
fifo="$(mktemp -u "${TMPDIR:-/tmp}/tarvelo-display.XXXXXX")"
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1024x768x24 -dpi 96 -nolisten tcp -noreset 3>"$fifo" 2>/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; rm -f "$fifo"' EXIT
display=""
read -r -t 20 display <"$fifo" || true
if [ -z "$display" ]; then
  echo "on-screen: Xvfb did not start" >&2
  exit 1
fi
export DISPLAY=":$display"
export QT_QPA_PLATFORM=xcb
# A tests' run sets no scale of its own: the screen is 96 dpi.
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR
"$@"
