#!/usr/bin/env bash
# Takes the pictures of the help pages from the real program under Xvfb:
# the splash, the main window with the zoo grid, its rule illustrations and
# assistants, the About window and the design dialog. Run it after a change of
# the windows, then look at the pictures before committing them.
#
# Usage: help/captures.sh BUILD/src/app/amarovelis tests/fixtures/zoo.GRD help/images
set -euo pipefail

if [[ -z ${CAPTURES_SOUS_XVFB-} ]]; then
    [[ $# -eq 3 ]] || { echo "usage: $0 AMAROVELIS ZOO.GRD OUTPUT_DIR" >&2; exit 2; }
    CAPTURES_SOUS_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96" bash "$0" "$@"
fi

APP=$(realpath "$1")
GRILLE=$(realpath "$2")
mkdir -p "$3"
SORTIE=$(realpath "$3")
TRAVAIL=$(mktemp -d)
PID_APP=""
Nettoyer() {
    [[ -n $PID_APP ]] && kill "$PID_APP" 2>/dev/null || true
    rm -rf "$TRAVAIL"
}
trap Nettoyer EXIT

export HOME="$TRAVAIL" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$TRAVAIL/run"
mkdir -p "$HOME/Documents/amarovelis" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
cp "$GRILLE" "$HOME/Documents/amarovelis/zoo.GRD"
chmod u+w "$HOME/Documents/amarovelis/zoo.GRD"

X() { timeout 30 xdotool "$@"; }

# Waits for a visible window of the program titled exactly $1; sets FENETRE.
Attendre() {
    local fin=$((SECONDS + 30)) w
    while ((SECONDS < fin)); do
        for w in $(X search --onlyvisible --pid "$PID_APP" 2>/dev/null || true); do
            if [[ $(X getwindowname "$w" 2>/dev/null) == "$1" ]]; then
                FENETRE=$w
                return 0
            fi
        done
        sleep 0.2
    done
    echo "no window \"$1\"" >&2
    exit 1
}

Disparue() {
    local fin=$((SECONDS + 30))
    while ((SECONDS < fin)); do
        X search --onlyvisible --pid "$PID_APP" 2>/dev/null | grep -qx "$1" || return 0
        sleep 0.2
    done
    echo "window $1 still there" >&2
    exit 1
}

# Opens the menu of the menu bar at x = $1 (pixels from the window's left) with
# a click, as a person would; sets MENU_OUVERT to the pop-up and its geometry.
OuvrirMenu() {
    local X_ Y_ WIDTH HEIGHT w avant
    avant=$(X search --onlyvisible --pid "$PID_APP" | sort)
    eval "$(X getwindowgeometry --shell "$PRINCIPALE" | grep -E '^(X|Y)=' | sed 's/^X=/X_=/; s/^Y=/Y_=/')"
    X mousemove --sync $((X_ + $1)) $((Y_ + 8)) click 1
    local fin=$((SECONDS + 30))
    while ((SECONDS < fin)); do
        for w in $(X search --onlyvisible --pid "$PID_APP" | sort); do
            if ! grep -qx "$w" <<<"$avant"; then
                MENU_OUVERT=$w
                eval "$(X getwindowgeometry --shell "$w" | grep -E '^(X|Y|WIDTH|HEIGHT)=' | sed 's/^X=/MX=/; s/^Y=/MY=/; s/^WIDTH=/ML=/; s/^HEIGHT=/MH=/')"
                return 0
            fi
        done
        sleep 0.2
    done
    echo "no menu at x = $1" >&2
    exit 1
}

# Screenshot of window $1 into $2 (a crop of the screen: no window manager).
Capturer() {
    local X_ Y_ WIDTH HEIGHT
    eval "$(X getwindowgeometry --shell "$1" | grep -E '^(X|Y|WIDTH|HEIGHT)=' | sed 's/^X=/X_=/; s/^Y=/Y_=/')"
    sleep 0.5
    /usr/bin/import -window root -crop "${WIDTH}x${HEIGHT}+${X_}+${Y_}" +repage "$SORTIE/$2"
}

"$APP" >"$TRAVAIL/amarovelis.log" 2>&1 &
PID_APP=$!
Attendre "A propos d'Amarovelis"
ACCUEIL=$FENETRE
Capturer "$ACCUEIL" accueil.png
Disparue "$ACCUEIL"

Attendre "amarovelis"
PRINCIPALE=$FENETRE
X windowfocus --sync "$PRINCIPALE"
X key alt+f
sleep 0.5
X key o
Attendre "Charger une grille"
X windowfocus --sync "$FENETRE"
X type --delay 30 "zoo.GRD"
X key Return
Attendre "Amarovelis - Le zoo - Force : 3"
sleep 0.5
Capturer "$PRINCIPALE" fenetre-principale.png
# The rule check boxes with their pictures (the third under the first two), and the assistants' group box,
# at their places in the client area under the menu bar.
MENU=$(( $(identify -format '%h' "$SORTIE/fenetre-principale.png") - 745 ))
convert "$SORTIE/fenetre-principale.png" -crop "400x104+570+$((MENU + 10))" +repage "$SORTIE/regles.png"
convert "$SORTIE/fenetre-principale.png" -crop "218x110+570+$((MENU + 114))" +repage "$SORTIE/regle-zones.png"
convert "$SORTIE/fenetre-principale.png" -crop "175x165+789+$((MENU + 118))" +repage "$SORTIE/assistants.png"

# "&Aide", then its last item "A Propos d'Amarovelis".
OuvrirMenu 123
X mousemove --sync $((MX + ML / 2)) $((MY + MH - 12)) click 1
Attendre "A propos d'Amarovelis"
Capturer "$FENETRE" a-propos.png
X key Escape
Disparue "$FENETRE"

OuvrirMenu 80
X key m
Attendre "conception de la grille"
Capturer "$FENETRE" conception.png
X key Escape
Disparue "$FENETRE"

# "&Aide", then its first item "Aide Amarovelis".
OuvrirMenu 123
X mousemove --sync $((MX + ML / 2)) $((MY + 12)) click 1
Attendre "Aide Amarovelis"
Capturer "$FENETRE" fenetre-aide.png
echo "Pictures in $SORTIE"
