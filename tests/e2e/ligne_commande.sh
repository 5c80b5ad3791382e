#!/usr/bin/env bash
# The real amarovelis under Xvfb, started as a double click on a grid file
# starts it: "amarovelis FICHIER.GRD" shows that grid once the window is up;
# a file that cannot be read gives the "Erreur" box of "&Ouvrir...".
# Screenshots of both are kept in OUTPUT_DIR.
#
# Usage: ligne_commande.sh AMAROVELIS GRID.GRD OUTPUT_DIR
set -euo pipefail

if [[ $# -ne 3 ]]; then
    echo "usage: $0 AMAROVELIS GRID.GRD OUTPUT_DIR" >&2
    exit 2
fi
APP=$(realpath "$1")
GRILLE=$(realpath "$2")
mkdir -p "$3"
SORTIE=$(realpath "$3")

if [[ -z ${LIGNE_COMMANDE_SOUS_XVFB-} ]]; then
    for outil in xvfb-run xauth xdotool import; do
        command -v "$outil" >/dev/null || { echo "FAIL: missing $outil; run scripts/setup.sh" >&2; exit 1; }
    done
    rm -f "$SORTIE"/*.png "$SORTIE"/*.log
    # Without -noreset the server resets when its last client leaves, and a
    # program started at that moment cannot connect ("could not connect to
    # display"): here the second launch follows the end of the first.
    LIGNE_COMMANDE_SOUS_XVFB=1 exec xvfb-run -a -e "$SORTIE/xvfb.log" \
        -s "-screen 0 1280x1024x24 -dpi 96 -noreset" bash "$0" "$@"
fi

TRAVAIL=$(mktemp -d "${TMPDIR:-/tmp}/amarovelis-ligne.XXXXXX")
PID_APP=""
Arreter() {
    if [[ -n $PID_APP ]] && kill -0 "$PID_APP" 2>/dev/null; then
        kill -TERM "$PID_APP" 2>/dev/null || true
        wait "$PID_APP" 2>/dev/null || true
    fi
    PID_APP=""
}
trap 'Arreter; rm -rf "$TRAVAIL"' EXIT

# A private home: the data folder and the settings stay out of the user's.
export HOME=$TRAVAIL/home
# The program must show on this Xvfb display whatever platform the caller's
# environment names (CI often exports QT_QPA_PLATFORM=offscreen).
unset QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE
export QT_QPA_PLATFORM=xcb
mkdir -p "$HOME" "$TRAVAIL/grilles dossier"
cp "$GRILLE" "$TRAVAIL/grilles dossier/Zoo Copie.grd"

# Starts the program on one argument from the grids' folder, as a file
# manager does, output kept in a log.
Lancer() {
    JOURNAL=$SORTIE/$2.log
    (cd "$TRAVAIL/grilles dossier" && exec "$APP" "$1") >"$SORTIE/$2.log" 2>&1 &
    PID_APP=$!
}

# shellcheck source=SCRIPTDIR/fenetres.sh
source "$(dirname "${BASH_SOURCE[0]}")/fenetres.sh"

Echouer() {
    echo "FAIL: $*; see $SORTIE" >&2
    MontrerJournal "Program output" "${JOURNAL-}"
    MontrerJournal "X server output" "$SORTIE/xvfb.log"
    Capturer echec.png || true
    exit 1
}

# Up to 60 s for a window titled exactly $1: the splash, a loaded machine.
AttendreFenetre() {
    Attendre "window \"$1\"" 60 TrouverFenetre "$1"
}

Lancer "Zoo Copie.grd" grille
AttendreFenetre "Amarovelis - Le zoo - Force : 3"
sleep 0.5
Capturer grille-ouverte.png
Arreter
echo "PASS: the grid named on the command line is open"

Lancer "absente.GRD" absente
AttendreFenetre "Erreur"
Capturer grille-absente.png
Arreter
echo "PASS: a missing grid gives the \"Erreur\" box"
