#!/usr/bin/env bash
# Takes the pictures of the help pages from the real program under Xvfb:
# the splash, the main window with the zoo grid, its rule illustrations and
# assistants, the four assistant dialogs at work on that grid with the board's
# outlines, the clue notebook, the About window, the design dialog, and the
# generator's dialog with the grid it makes; then the "Ou bien" assistant and
# the solving windows on a copy of the zoo whose notebook amarovelis-grd
# (beside the program's build folder) fills, and the commented solution of a
# puzzle it generates with one of its hypotheses in "Indice suivant". Run it
# after a change of the
# windows, then look at the pictures before committing them.
# CAPTURES_RESOLUTION_SEULE=1 takes only the solving part's pictures and the
# last part's: grids of 3 x 4 and 5 x 6 made through "&Nouveau", marked from
# the keyboard, drawn by amarovelis-grd and seen in the window.
# CAPTURES_FORMES_SEULES=1 takes only the last part's.
#
# Usage: help/captures.sh BUILD/src/app/amarovelis tests/fixtures/zoo.GRD help/images
set -euo pipefail

if [[ -z ${CAPTURES_SOUS_XVFB-} ]]; then
    [[ $# -eq 3 ]] || { echo "usage: $0 AMAROVELIS ZOO.GRD OUTPUT_DIR" >&2; exit 2; }
    CAPTURES_SOUS_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96 -noreset" bash "$0" "$@"
fi

APP=$(realpath "$1")
GRILLE=$(realpath "$2")
mkdir -p "$3"
SORTIE=$(realpath "$3")
TRAVAIL=$(mktemp -d)
PID_APP=""
Nettoyer() {
    if [[ -n $PID_APP ]]; then
        kill "$PID_APP" 2>/dev/null || true
    fi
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
# a click, as a person would; sets MX, MY, ML, MH to the pop-up's geometry.
OuvrirMenu() {
    local X_ Y_ WIDTH HEIGHT w avant
    avant=$(X search --onlyvisible --pid "$PID_APP" | sort)
    eval "$(X getwindowgeometry --shell "$PRINCIPALE" | grep -E '^(X|Y)=' | sed 's/^X=/X_=/; s/^Y=/Y_=/')"
    X mousemove --sync $((X_ + $1)) $((Y_ + 8)) click 1
    local fin=$((SECONDS + 30))
    while ((SECONDS < fin)); do
        for w in $(X search --onlyvisible --pid "$PID_APP" | sort); do
            if ! grep -qx "$w" <<<"$avant"; then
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

# The rectangle $2 of picture $1 into picture $3, without the date chunks that
# would change the file at every run.
Rogner() {
    convert "$1" -crop "$2" +repage -define png:exclude-chunks=date,time "$SORTIE/$3"
}

# Opens the assistant whose button in the main window has the mnemonic $1 and
# waits for its dialog titled $2; sets DIALOGUE and its place DX, DY.
OuvrirAssistant() {
    local X_ Y_
    X windowfocus --sync "$PRINCIPALE"
    X key "alt+$1"
    Attendre "$2"
    DIALOGUE=$FENETRE
    eval "$(X getwindowgeometry --shell "$DIALOGUE" | grep -E '^(X|Y)=' | sed 's/^X=/X_=/; s/^Y=/Y_=/')"
    DX=$X_ DY=$Y_
    sleep 0.5
}

# A click at ($1, $2) from the top-left corner of the open dialog.
Cliquer() {
    X mousemove --sync $((DX + $1)) $((DY + $2)) click 1
    sleep 0.3
}

# Opens the drop-down list at ($1, $2) in the dialog, waits for its pop-up,
# picks an item with the keys that follow (typed letters find a name, "Home"
# and "End" go to the first and last items) and Return, as a person would.
Choisir() {
    local avant w touche fin=$((SECONDS + 30)) liste=""
    avant=$(X search --onlyvisible --pid "$PID_APP" | sort)
    Cliquer "$1" "$2"
    shift 2
    while [[ -z $liste ]] && ((SECONDS < fin)); do
        for w in $(X search --onlyvisible --pid "$PID_APP" | sort); do
            grep -qx "$w" <<<"$avant" || liste=$w
        done
        [[ -n $liste ]] || sleep 0.2
    done
    [[ -n $liste ]] || { echo "no drop-down list opened" >&2; exit 1; }
    for touche in "$@"; do
        if [[ $touche == +* ]]; then
            X type --delay 30 "${touche#+}"
        else
            X key "$touche"
        fi
    done
    X key Return
    Disparue "$liste"
}

# Closes the open dialog with Escape.
FermerAssistant() {
    X key Escape
    Disparue "$DIALOGUE"
}

# Starts the program on the grid $1 and waits for its main window; sets PRINCIPALE.
Demarrer() {
    "$APP" "$@" >"$TRAVAIL/amarovelis.log" 2>&1 &
    PID_APP=$!
    Attendre "A propos d'Amarovelis"
    Disparue "$FENETRE"
    Attendre "${TITRE_ATTENDU:-$TITRE_ZOO}"
    PRINCIPALE=$FENETRE
    sleep 0.5
}
TITRE_ZOO="Amarovelis - Le zoo - Force : 3"

GRD=$(dirname "$APP")/../tools/amarovelis-grd
if [[ -z ${CAPTURES_RESOLUTION_SEULE-}${CAPTURES_FORMES_SEULES-} ]]; then
"$APP" >"$TRAVAIL/amarovelis.log" 2>&1 &
PID_APP=$!
Attendre "A propos d'Amarovelis"
ACCUEIL=$FENETRE
Capturer "$ACCUEIL" accueil.png
Disparue "$ACCUEIL"

Attendre "amarovelis"
PRINCIPALE=$FENETRE
# "&Fichier", then its second item "Nouvelle grille générée...": the dialog
# with a theme, a Force and a seed given, then the grid it makes, saved under
# the name proposed in the save dialog (titled by the platform, so found as
# the window that appears). First, while no grid is open to be offered for
# saving.
X windowfocus --sync "$PRINCIPALE"
X key alt+f
sleep 0.5
X key Down Return
Attendre "Nouvelle grille générée"
DIALOGUE=$FENETRE
X windowfocus --sync "$DIALOGUE"
X key Home Tab ctrl+a
X type --delay 30 "3"
X key Tab ctrl+a
X type --delay 30 "4242"
Capturer "$DIALOGUE" generateur.png
AVANT=$(X search --onlyvisible --pid "$PID_APP" | sort)
X key Return
ENREGISTRER=""
FIN=$((SECONDS + 30))
while [[ -z $ENREGISTRER ]] && ((SECONDS < FIN)); do
    for w in $(X search --onlyvisible --pid "$PID_APP" | sort); do
        grep -qx "$w" <<<"$AVANT" || ENREGISTRER=$w
    done
    [[ -n $ENREGISTRER ]] || sleep 0.2
done
[[ -n $ENREGISTRER ]] || { echo "no save dialog" >&2; exit 1; }
X windowfocus --sync "$ENREGISTRER"
X key Return
Attendre "Amarovelis - Au zoo n° 4242 - Force : 3"
sleep 0.5
Capturer "$PRINCIPALE" grille-generee.png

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
# at their places in the client area (1027 x 745) between the menu bar and the 22-pixel status line.
MENU=$(( $(identify -format '%h' "$SORTIE/fenetre-principale.png") - 745 - 22 ))
Rogner "$SORTIE/fenetre-principale.png" "400x104+570+$((MENU + 10))" regles.png
Rogner "$SORTIE/fenetre-principale.png" "218x110+570+$((MENU + 114))" regle-zones.png
Rogner "$SORTIE/fenetre-principale.png" "175x165+789+$((MENU + 118))" assistants.png

# Two nested hypotheses made from the keyboard on the board, which has the
# focus with its highlight on the first cell: Ctrl+H, then marks on the cell
# that the arrow keys walk to. Three undos put the board back as it was.
X windowfocus --sync "$PRINCIPALE"
X key ctrl+h
X key --delay 100 Down o
X key ctrl+h
X key --delay 100 Right Right n Down n
sleep 0.5
Capturer "$PRINCIPALE" fenetre-principale-hypothese.png
mv "$SORTIE/fenetre-principale-hypothese.png" "$TRAVAIL/"
Rogner "$TRAVAIL/fenetre-principale-hypothese.png" "546x540+12+$((MENU + 12))" hypothese.png
X key --delay 100 ctrl+z ctrl+z ctrl+z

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

# The assistants, in the order a player might use them; the first two place
# their marks, on which the board assistants then work. The places clicked are
# those of each dialog's controls at this screen's 96 dpi.
OuvrirAssistant v "Assistant Vrai - Faux - Plus petit - Plus Grand"
Choisir 85 41 +P
Choisir 85 89 +Br
Cliquer 186 101
Choisir 383 41 Home
Choisir 383 89 +8
Capturer "$DIALOGUE" assistant-vrai-faux.png
Cliquer 406 212
FermerAssistant

OuvrirAssistant c "Assistant pour indices chronologiques"
Choisir 182 22 Home
Choisir 72 49 +P
Choisir 72 77 +D
Choisir 274 49 +C
Choisir 274 77 +B
Cliquer 362 129
Choisir 468 49 +P
Choisir 468 77 End
Cliquer 437 189
Capturer "$DIALOGUE" assistant-chronologique.png
Cliquer 437 219
FermerAssistant

OuvrirAssistant e "Assistant Ecarts"
Choisir 120 23 +2
Choisir 308 23 Home
Choisir 112 81 +P
Choisir 112 109 +Br
Choisir 340 81 +An
Choisir 340 109 +Z
Choisir 226 146 Home
Cliquer 366 200
# The second item, to show its explanation.
Cliquer 100 194
Capturer "$DIALOGUE" assistant-ecarts.png
# "Retenir": the gap clue joins the notebook without a mark.
Cliquer 366 311
FermerAssistant

OuvrirAssistant d "Assistant Déductions"
Cliquer 356 38
Cliquer 60 32
Capturer "$DIALOGUE" assistant-deductions.png
# The board's six zones, left of the dialog, with the outlines of the result.
Capturer "$PRINCIPALE" fenetre-principale-assistant.png
mv "$SORTIE/fenetre-principale-assistant.png" "$TRAVAIL/"
Rogner "$TRAVAIL/fenetre-principale-assistant.png" "522x522+28+$((MENU + 28))" apercu-deductions.png
FermerAssistant

# The clue notebook right of the board: the two clues the assistants placed
# above and the gap clue kept, the last one selected so that the board
# outlines what it would mark now, with the reasons under the list. The panel
# starts right of the client area.
eval "$(X getwindowgeometry --shell "$PRINCIPALE" | grep -E '^(X|Y)=' | sed 's/^X=/PX=/; s/^Y=/PY=/')"
X mousemove --sync $((PX + 1027 + 100)) $((PY + MENU + 36)) click 1
X key Down Down
sleep 0.5
Capturer "$PRINCIPALE" indices-retenus.png

# "&Aide", then its first item "Aide Amarovelis".
OuvrirMenu 123
X mousemove --sync $((MX + ML / 2)) $((MY + 12)) click 1
Attendre "Aide Amarovelis"
Capturer "$FENETRE" fenetre-aide.png
kill "$PID_APP"
PID_APP=""
fi

if [[ -z ${CAPTURES_FORMES_SEULES-} ]]; then
# Solving to the end, on the zoo with ten clues that fix its solution, entered
# by amarovelis-grd so that the window finds them in the grid's notebook.
RESOLUTION="$HOME/Documents/amarovelis/zoo-indices.GRD"
cp "$GRILLE" "$RESOLUTION"
chmod u+w "$RESOLUTION"
printf '%s\n' effacer $'vraifaux\t1.1\tO\t2.2' $'vraifaux\t3.2\tO\t4.3' \
    $'ecart\t?\t4\t1.2\t2.3\tpetit' $'vraifaux\t1.3\tN\t3.1' $'vraifaux\t1.3\tN\t3.5' \
    $'oubien\t1.2\t2.5\t3.2' $'chrono\t4\t1.4\t1\t2.4\t?\t3.4' $'ecart\t2\t4\t1.5\t3.1\tpetit' \
    $'vraifaux\t2.1\tO\t3.5' $'vraifaux\t1.1\t>\t4.3' effacer | "$GRD" play "$RESOLUTION" >/dev/null
Demarrer "$RESOLUTION"
# The assistants' group box, five buttons since "Ou bien".
Capturer "$PRINCIPALE" fenetre-resolution.png
mv "$SORTIE/fenetre-resolution.png" "$TRAVAIL/"
MENU=$(( $(identify -format '%h' "$TRAVAIL/fenetre-resolution.png") - 745 - 22 ))
Rogner "$TRAVAIL/fenetre-resolution.png" "175x165+789+$((MENU + 118))" assistants.png

# "Ou bien", filled from the keyboard: each list takes the typed initial.
OuvrirAssistant o "Ou bien"
for touche in P Tab B Tab A Tab Z Tab C Tab V; do
    if [[ $touche == Tab ]]; then X key Tab; else X type --delay 30 "$touche"; fi
    sleep 0.3
done
Capturer "$DIALOGUE" assistant-ou-bien.png
FermerAssistant

# "&Indice suivant" (Ctrl+I): the step's sentence beside its outline.
X windowfocus --sync "$PRINCIPALE"
X key ctrl+i
Attendre "Indice suivant"
DIALOGUE=$FENETRE
Capturer "$DIALOGUE" indice-suivant.png
FermerAssistant

# "Résoudre pas à pas", second from the bottom of "&Grille", then a step of
# the list chosen to show its outline.
X windowfocus --sync "$PRINCIPALE"
X key alt+g
sleep 0.5
X key Up Up Return
Attendre "Résoudre pas à pas"
DIALOGUE=$FENETRE
X key Down Down Down
Capturer "$DIALOGUE" resoudre-pas-a-pas.png
FermerAssistant
kill "$PID_APP"
PID_APP=""

# The commented solution, on a generated puzzle whose solving needs two
# hypotheses: "Résoudre pas à pas", then its "Solution commentée" tab
# (Alt+S), the window made tall enough to show the text whole.
COMMENTEE="$HOME/Documents/amarovelis/zoo-force6.GRD"
"$GRD" generer --force 6 --theme zoo --graine 5 "$COMMENTEE" >/dev/null
TITRE_ATTENDU="Amarovelis - Au zoo n° 5 - Force : 6" Demarrer "$COMMENTEE"
X windowfocus --sync "$PRINCIPALE"
X key alt+g
sleep 0.5
X key Up Up Return
Attendre "Résoudre pas à pas"
DIALOGUE=$FENETRE
X windowmove --sync "$DIALOGUE" 40 40
X windowsize --sync "$DIALOGUE" 820 600
X key alt+s
sleep 0.5
Capturer "$DIALOGUE" solution-commentee.png
FermerAssistant
kill "$PID_APP"
PID_APP=""

# A hypothesis's chain whole in "Indice suivant": the same puzzle, its steps
# played on a copy up to its first hypothesis, then Ctrl+I.
CHAINE="$HOME/Documents/amarovelis/zoo-hypothese.GRD"
cp "$COMMENTEE" "$CHAINE"
cp "$COMMENTEE.indices" "$CHAINE.indices"
while ETAPE=$("$GRD" indice --json "$CHAINE" 2>/dev/null) && [[ -n $ETAPE ]]; do
    COUP=$(python3 -c 'import json, sys
e = json.loads(sys.argv[1])
if e["genre"] != "hypothese":
    print("oui" if e["marque"] == "O" else "non", "Z%d" % e["zone"], e["ligne"], e["colonne"], sep="\t")' "$ETAPE")
    [[ -n $COUP ]] || break
    printf '%s\n' "$COUP" | "$GRD" play "$CHAINE" >/dev/null
done
TITRE_ATTENDU="Amarovelis - Au zoo n° 5 - Force : 6" Demarrer "$CHAINE"
X windowfocus --sync "$PRINCIPALE"
X key ctrl+i
Attendre "Indice suivant"
DIALOGUE=$FENETRE
Capturer "$DIALOGUE" indice-hypothese.png
FermerAssistant
fi

# "&Nouveau" for a grid of $1 categories of $2 elements titled $3: the shape
# asked, the design dialog of that shape filled from the keyboard in its tab
# order (title, Force, statement, each category with its "Suite" box, then
# each category's elements), the category names $4 and the elements $5 (lists
# of words), saved under its title as ".grille", the only format offered.
NouvelleForme() {
    local nom
    X windowfocus --sync "$PRINCIPALE"
    X key alt+f
    sleep 0.5
    X key n
    Attendre "Forme de la grille"
    X windowfocus --sync "$FENETRE"
    X key ctrl+a
    X type --delay 30 "$1"
    X key Tab ctrl+a
    X type --delay 30 "$2"
    X key Return
    Attendre "conception de la grille"
    X windowfocus --sync "$FENETRE"
    X type --delay 20 "$3"
    X key Tab Tab Tab
    for nom in $4; do
        X type --delay 20 "$nom"
        X key Tab Tab
    done
    for nom in $5; do
        X type --delay 20 "$nom"
        X key Tab
    done
    # Back from the first clue, where Return would start a new line, to the
    # last element, where it presses "OK".
    X key shift+Tab
    AVANT=$(X search --onlyvisible --pid "$PID_APP" | sort)
    X key Return
    ENREGISTRER=""
    local fin=$((SECONDS + 30)) w
    while [[ -z $ENREGISTRER ]] && ((SECONDS < fin)); do
        for w in $(X search --onlyvisible --pid "$PID_APP" | sort); do
            grep -qx "$w" <<<"$AVANT" || ENREGISTRER=$w
        done
        [[ -n $ENREGISTRER ]] || sleep 0.2
    done
    [[ -n $ENREGISTRER ]] || { echo "no save dialog" >&2; exit 1; }
    X windowfocus --sync "$ENREGISTRER"
    X key Return
    Attendre "Amarovelis - $3 - Force : 4"
    sleep 0.5
}

# "&Fichier", "&Enregistrer".
Enregistrer() {
    X windowfocus --sync "$PRINCIPALE"
    X key alt+f
    sleep 0.5
    X key e
    sleep 0.5
}

# Grids of other shapes, with the first two rules ticked (Alt+M and Alt+E are
# not theirs: they are clicked where they sit in the client area).
Demarrer "$HOME/Documents/amarovelis/zoo.GRD"
eval "$(X getwindowgeometry --shell "$PRINCIPALE" | grep -E '^(X|Y)=' | sed 's/^X=/GX=/; s/^Y=/GY=/')"
Capturer "$PRINCIPALE" fenetre-formes.png
MENU=$(( $(identify -format '%h' "$SORTIE/fenetre-formes.png") - 745 - 22 ))
rm "$SORTIE/fenetre-formes.png"
X mousemove --sync $((GX + 582)) $((GY + MENU + 24)) click 1
X mousemove --sync $((GX + 797)) $((GY + MENU + 24)) click 1

NouvelleForme 3 4 Jardins "Prénom Fleur Couleur" \
    "Anne Bruno Chloé Denis Rose Tulipe Iris Lys Rouge Jaune Bleu Blanc"
# On the board's keyboard cell, A1: Anne and Tulipe, then Rouge and Iris.
X key --delay 100 Right o Down Down Down Down Right n Left Left Left o
Enregistrer
"$GRD" render "$HOME/Documents/amarovelis/Jardins.grille" "$TRAVAIL/forme.png"
Rogner "$TRAVAIL/forme.png" "100%" forme-3x4.png

# xdotool types no capital with an accent, and an element that starts as the
# Force does ("4") would stop on the duplicate warning: names avoid both.
NouvelleForme 5 6 Croisières "Passager Navire Port Cabine Pont" \
    "Alain Berthe Carole Damien Lucie Fabien Aurore Boréal Cap Delta Nausicaa Flot \
Alger Bastia Cadix Dakar Malaga Faro 11 12 13 15 16 17 Azur Brise Corail Dune Iris Jade"
X key --delay 100 Right Right o Down Down n Right Right Right Right Right Right Right o
Enregistrer
sleep 0.5
Capturer "$PRINCIPALE" fenetre-formes.png
mv "$SORTIE/fenetre-formes.png" "$TRAVAIL/"
Rogner "$TRAVAIL/fenetre-formes.png" "551x680+10+$((MENU + 10))" forme-5x6-fenetre.png
"$GRD" render "$HOME/Documents/amarovelis/Croisières.grille" "$TRAVAIL/forme.png"
Rogner "$TRAVAIL/forme.png" "100%" forme-5x6.png
kill "$PID_APP"
PID_APP=""
echo "Pictures in $SORTIE"
