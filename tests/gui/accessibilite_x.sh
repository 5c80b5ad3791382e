#!/usr/bin/env bash
# The accessibility tests as a screen reader meets the program: under Xvfb,
# on a private D-Bus session with the AT-SPI bus started (at-spi2-core), and
# accessibility on as it is while a reader runs. There Qt passes on the
# board's announcements, which the offscreen platform never does.
#
# Usage: accessibilite_x.sh TEST_PROGRAM
set -euo pipefail
PROGRAMME=$1
for outil in dbus-run-session dbus-send xvfb-run; do
    command -v "$outil" >/dev/null || { echo "FAIL: missing $outil; run scripts/setup.sh" >&2; exit 1; }
done
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# The bus is started on request, and Qt only joins one already there.
exec dbus-run-session -- bash -c '
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0"
' "$PROGRAMME"
