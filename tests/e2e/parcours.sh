#!/usr/bin/env bash
# End-to-end walk through the real amarovelis under Xvfb, driven with xdotool
# as a person would: wait for the start-up splash to close, open a grid with "&Ouvrir...", click a cell of the board,
# choose "Oui" in the pop-up, save with "&Enregistrer", quit. The saved file is
# then read back with amarovelis-grd; screenshots of each step are kept.
#
# Usage: parcours.sh AMAROVELIS AMAROVELIS_GRD GRID.GRD GRID-BOARD.png OUTPUT_DIR
#   GRID.GRD is the zoo grid, GRID-BOARD.png its board as the renderer draws it.
#
# Every wait polls with a deadline: the machine may be loaded by other tests.
set -euo pipefail

if [[ $# -ne 5 ]]; then
    echo "usage: $0 AMAROVELIS AMAROVELIS_GRD GRID.GRD GRID-BOARD.png OUTPUT_DIR" >&2
    exit 2
fi
APP=$(realpath "$1")
OUTIL=$(realpath "$2")
GRILLE=$(realpath "$3")
PLATEAU_REF=$(realpath "$4")
SORTIE=$5
mkdir -p "$SORTIE"
SORTIE=$(realpath "$SORTIE")
FICHIER_PID_INTERIEUR="$SORTIE/.parcours-interieur.pid"

# --- Outer part: start a private X server and run the walk inside it. -------

if [[ -z ${PARCOURS_SOUS_XVFB-} ]]; then
    manquants=()
    for outil in xvfb-run:xvfb xauth:xauth xdotool:xdotool import:imagemagick \
        compare:imagemagick convert:imagemagick identify:imagemagick; do
        command -v "${outil%%:*}" >/dev/null || manquants+=("${outil%%:*} (${outil##*:})")
    done
    if [[ ${#manquants[@]} -gt 0 ]]; then
        echo "FAIL: missing tools: ${manquants[*]}; run scripts/setup.sh" >&2
        exit 1
    fi
    for f in "$APP" "$OUTIL"; do
        [[ -x $f ]] || { echo "FAIL: not an executable: $f" >&2; exit 1; }
    done
    for f in "$GRILLE" "$PLATEAU_REF"; do
        [[ -r $f ]] || { echo "FAIL: missing fixture: $f" >&2; exit 1; }
    done
    rm -f "$SORTIE"/*.png "$SORTIE"/*.log "$SORTIE"/*.GRD "$FICHIER_PID_INTERIEUR"

    # -a picks a free display (and retries if another server takes it first);
    # -r turns off key auto-repeat, so a key held long on a loaded machine
    # cannot type twice; -dpi fixes the scale the window is laid out at;
    # -noreset keeps the server up between clients (see ligne_commande.sh).
    PARCOURS_SOUS_XVFB=1 xvfb-run -a -e "$SORTIE/xvfb.log" \
        -s "-screen 0 1280x1024x24 -dpi 96 -r -noreset" bash "$0" "$@" &
    xvfb=$!
    # xvfb-run (a plain sh script) does not stop its server when killed, so
    # stop the walk instead: its own trap closes the program, then xvfb-run
    # stops the server as after any end.
    # shellcheck disable=SC2317 # called from the trap
    Transmettre() {
        if [[ -s $FICHIER_PID_INTERIEUR ]]; then
            kill -TERM "$(<"$FICHIER_PID_INTERIEUR")" 2>/dev/null || true
        fi
    }
    trap Transmettre INT TERM
    while :; do
        statut=0
        wait "$xvfb" || statut=$?
        # A trapped signal interrupts wait; wait again until xvfb-run has ended.
        kill -0 "$xvfb" 2>/dev/null || break
    done
    rm -f "$FICHIER_PID_INTERIEUR"
    if [[ $statut -ne 0 && -s $SORTIE/xvfb.log ]]; then
        echo "X server output ($SORTIE/xvfb.log):" >&2
        tail -n 20 "$SORTIE/xvfb.log" >&2
    fi
    exit "$statut"
fi

# --- Inner part: runs on the private display. -------------------------------

# shellcheck source=SCRIPTDIR/fenetres.sh
source "$(dirname "${BASH_SOURCE[0]}")/fenetres.sh"

echo $$ >"$FICHIER_PID_INTERIEUR"
TRAVAIL=$(mktemp -d "${TMPDIR:-/tmp}/amarovelis-parcours.XXXXXX")
PID_APP=""
DEBUT=${EPOCHREALTIME//[^0-9]/}
ETAPE="start"

Temps() {
    local ms=$(((${EPOCHREALTIME//[^0-9]/} - DEBUT) / 1000))
    printf '%3d.%01d s' $((ms / 1000)) $((ms % 1000 / 100))
}

Dire() {
    printf '[%s] %s\n' "$(Temps)" "$*"
}

Echouer() {
    echo "FAIL during '$ETAPE': $*" >&2
    exit 1
}

Nettoyer() {
    local statut=$?
    trap - EXIT INT TERM
    if [[ $statut -ne 0 ]]; then
        if AppVivante; then
            echo "The program's visible windows:" >&2
            DecrireFenetres >&2
        fi
        Capturer echec.png && echo "Screenshot at failure: $SORTIE/echec.png" >&2
        MontrerJournal "Program output" "$SORTIE/amarovelis.log"
    fi
    if AppVivante; then
        kill -TERM "$PID_APP" 2>/dev/null || true
        for _ in $(seq 50); do
            AppVivante || break
            sleep 0.1
        done
        kill -KILL "$PID_APP" 2>/dev/null || true
        wait "$PID_APP" 2>/dev/null || true
    fi
    rm -rf "$TRAVAIL"
    exit "$statut"
}
trap Nettoyer EXIT
trap 'echo "FAIL during '"'"'$ETAPE'"'"': line $LINENO: \"$BASH_COMMAND\" failed" >&2' ERR
trap 'echo "Interrupted." >&2; exit 130' INT
trap 'echo "Interrupted." >&2; exit 143' TERM

# The client area is 1027 x 745 under the menu bar, the clue notebook's panel
# right of it.
FenetreDisposee() {
    Geometrie "$PRINCIPALE" || return 1
    # The status line under the client area is 22 pixels high.
    MENU=$((GH - 745 - 22))
    # shellcheck disable=SC2034 # read by Attendre
    DETAIL="it is ${GL}x${GH}"
    [[ $GL -gt 1027 && $MENU -gt 0 && $MENU -lt 80 ]]
}

# Opens the "&Fichier" menu of the main window and picks the item whose
# mnemonic is $1, as Alt+F then the letter.
Fichier() {
    X windowfocus --sync "$PRINCIPALE"
    X key alt+f
    Attendre "\"&Fichier\" menu" 30 TrouverPopup
    local menu=$POPUP
    X key "$1"
    Attendre "\"&Fichier\" menu to close" 30 FenetreCachee "$menu"
}

# Screenshot $1; succeeds when the board on screen matches the reference image
# outside the rectangle CURSEUR, where the keyboard cursor is drawn while the
# board has the focus, and outside the label strips of its row and column,
# which are highlighted then.
PlateauConforme() {
    FenetreDisposee || return 1
    # The board image sits in a panel at client (10, 10) with a 3-pixel bevel.
    PLATEAU_X=$((GX + 13))
    PLATEAU_Y=$((GY + MENU + 13))
    Capturer "$1" || return 1
    local l h
    read -r l h < <(identify -format '%w %h' "$PLATEAU_REF")
    convert "$SORTIE/$1" -crop "${l}x${h}+${PLATEAU_X}+${PLATEAU_Y}" +repage \
        -fill black -draw "rectangle $CURSEUR" -draw "rectangle $LIBELLES" "$TRAVAIL/ecran.png"
    convert "$PLATEAU_REF" -fill black -draw "rectangle $CURSEUR" -draw "rectangle $LIBELLES" \
        "$TRAVAIL/ref.png"
    compare -metric AE "$TRAVAIL/ecran.png" "$TRAVAIL/ref.png" null: 2>/dev/null
}

# Screenshot $1; succeeds when the clicked cell no longer looks as in the
# reference board, i.e. the new mark has been drawn.
CaseChangee() {
    Capturer "$1" || return 1
    convert "$SORTIE/$1" -crop "21x21+$((PLATEAU_X + CASE_X0))+$((PLATEAU_Y + CASE_Y0))" \
        +repage "$TRAVAIL/case.png"
    convert "$PLATEAU_REF" -crop "21x21+${CASE_X0}+${CASE_Y0}" +repage "$TRAVAIL/case-ref.png"
    ! compare -metric AE "$TRAVAIL/case.png" "$TRAVAIL/case-ref.png" null: 2>/dev/null
}

Journal() {
    "$OUTIL" json "$1" | grep -o '"journal":\[[^]]*\]'
}

# The file as amarovelis-grd reads it, without the journal and the marks
# replayed from it: texts, names and clues.
SansJournal() {
    "$OUTIL" json "$1" | sed -E 's/"(cases|journal)":[][",A-Z0-9]*//g'
}

# --- The walk. ---------------------------------------------------------------

# A fresh user: the data folder is ~/Documents/amarovelis/, no settings yet.
export HOME="$TRAVAIL/maison"
export XDG_RUNTIME_DIR="$TRAVAIL/run"
unset XDG_CONFIG_HOME XDG_DOCUMENTS_DIR XDG_DATA_HOME XDG_CACHE_HOME
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_ENABLE_HIGHDPI_SCALING QT_FONT_DPI
unset QT_STYLE_OVERRIDE QT_QPA_PLATFORMTHEME
export QT_QPA_PLATFORM=xcb
DONNEES="$HOME/Documents/amarovelis"
mkdir -p "$DONNEES" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
FICHIER="$DONNEES/e2e.GRD"
cp "$GRILLE" "$FICHIER"
chmod u+w "$FICHIER"
JOURNAL_AVANT=$(Journal "$FICHIER") || Echouer "amarovelis-grd cannot read $GRILLE"
CONTENU_AVANT=$(SansJournal "$FICHIER")

ETAPE="start"
"$APP" >"$SORTIE/amarovelis.log" 2>&1 &
PID_APP=$!
Dire "amarovelis started (pid $PID_APP) on display $DISPLAY"
# The About window stands over the main window as a splash, without its OK
# button, and closes by itself after 2.5 s.
Attendre "splash \"A propos d'Amarovelis\"" 60 TrouverFenetre "A propos d'Amarovelis"
ACCUEIL=$FENETRE
DEBUT_ACCUEIL=${EPOCHREALTIME//[^0-9]/}
Attendre "main window \"amarovelis\" behind the splash" 30 TrouverFenetre "amarovelis"
PRINCIPALE=$FENETRE
Capturer 0-accueil.png
Attendre "splash to close by itself" 30 FenetreCachee "$ACCUEIL"
DUREE_ACCUEIL=$(((${EPOCHREALTIME//[^0-9]/} - DEBUT_ACCUEIL) / 1000))
# Seen from here the splash may have been up a while before it was found, on
# a loaded machine: only a splash that vanishes at once is a fault.
[[ $DUREE_ACCUEIL -ge 1000 ]] || Echouer "the splash closed after $DUREE_ACCUEIL ms"
Dire "splash shown, closed by itself after $DUREE_ACCUEIL ms seen from here"
Attendre "main window over 1027 wide and 745 high plus a menu bar" 30 FenetreDisposee
Capturer 1-demarrage.png
Dire "main window ${GL}x${GH} at ($GX, $GY), menu bar $MENU px"

ETAPE="open"
Fichier o
Attendre "dialog \"Charger une grille\"" 30 TrouverFenetre "Charger une grille"
DIALOGUE=$FENETRE
# The dialog starts in the data folder with the file-name field focused.
X windowfocus --sync "$DIALOGUE"
X type --delay 30 "e2e.GRD"
X key Return
Attendre "grid caption \"Amarovelis - Le zoo - Force : 3\"" 30 \
    TrouverFenetre "Amarovelis - Le zoo - Force : 3"
Attendre "closed open dialog" 30 FenetreAbsente "Charger une grille"
# Keyboard cursor on zone 1, row 1, column 1 of the board.
CURSEUR="231,231 249,249"
LIBELLES="41,231 249,249 rectangle 231,41 249,229"
Attendre "board matching $PLATEAU_REF on screen" 30 PlateauConforme 2-grille-ouverte.png
Dire "grid opened, board drawn as the reference"

ETAPE="pop-up"
# Zone 6, row 1, column 1 spans board pixels 230-250 x 430-450; blank in zoo.
CASE_X0=230 CASE_Y0=430
X mousemove $((PLATEAU_X + 240)) $((PLATEAU_Y + 440))
X click 1
Attendre "pop-up menu" 30 TrouverPopup
MENU_CASE=$POPUP
Geometrie "$MENU_CASE" || Echouer "pop-up menu vanished"
# "Non", "Oui", "Blanc": three items of one height between equal margins, so
# the middle of the pop-up is on "Oui".
X mousemove $((GX + GL / 2)) $((GY + GH / 2))
Capturer 3-menu-contextuel.png
X click 1
Attendre "pop-up menu to close" 30 FenetreCachee "$MENU_CASE"
Attendre "mark drawn in the clicked cell" 30 CaseChangee 4-oui.png
Dire "\"Oui\" chosen in the pop-up (${GL}x${GH} at $GX,$GY)"

ETAPE="save"
Fichier e
ChangeSurDisque() {
    ! cmp -s "$GRILLE" "$FICHIER" && "$OUTIL" json "$FICHIER" >/dev/null 2>&1
}
Attendre "saved file" 30 ChangeSurDisque
Dire "grid saved"

ETAPE="quit"
Fichier q
AppTerminee() {
    ! AppVivante
}
Attendre "end of amarovelis" 30 AppTerminee
statut=0
wait "$PID_APP" || statut=$?
PID_APP=""
[[ $statut -eq 0 ]] || Echouer "amarovelis exited with status $statut"
[[ -f $DONNEES/amarovelis.ini ]] || Echouer "no amarovelis.ini written on exit"
Dire "amarovelis quit"

ETAPE="check"
cp "$FICHIER" "$SORTIE/e2e.GRD"
taille=$(stat -c %s "$FICHIER")
# A grid file is one fixed record.
[[ $taille -eq 6243 ]] || Echouer "saved file is $taille bytes, expected 6243"
JOURNAL_APRES=$(Journal "$FICHIER") || Echouer "amarovelis-grd cannot read the saved file"
JOURNAL_ATTENDU="${JOURNAL_AVANT%]},\"BO611\"]"
if [[ $JOURNAL_APRES != "$JOURNAL_ATTENDU" ]]; then
    Echouer "wrong journal in the saved file:
  got      $JOURNAL_APRES
  expected $JOURNAL_ATTENDU"
fi
[[ $(SansJournal "$FICHIER") == "$CONTENU_AVANT" ]] ||
    Echouer "the saved file's texts differ from the opened file's"
Dire "saved file: $taille bytes, journal = the opened file's moves + \"BO611\", texts kept"

echo "Screenshots:"
for f in 0-accueil.png 1-demarrage.png 2-grille-ouverte.png 3-menu-contextuel.png 4-oui.png; do
    echo "  $SORTIE/$f"
done
echo "PASS"
