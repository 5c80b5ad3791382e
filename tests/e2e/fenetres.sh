# shellcheck shell=bash
# shellcheck disable=SC2034 # FENETRE, POPUP, GX..GH are the callers' results
# Finding and waiting for the windows of the program under test, for the
# end-to-end scripts, which source this file on their private X display.
# The caller sets PID_APP (the program's pid, empty before it starts) and
# SORTIE (where screenshots go), and defines Echouer MESSAGE, which ends the
# test; PRINCIPALE names the main window once it is found.

# Every xdotool call is bounded: --sync and windowfocus could wait forever.
X() {
    timeout 30 xdotool "$@"
}

Capturer() {
    timeout 30 import -window root "$SORTIE/$1" 2>/dev/null
}

# The last lines of the output file $2, headed by $1, when it holds anything:
# what the program or the X server said before a failure.
MontrerJournal() {
    if [[ -s $2 ]]; then
        echo "$1 ($2):" >&2
        tail -n 30 "$2" >&2
    fi
}

AppVivante() {
    [[ -n $PID_APP ]] && kill -0 "$PID_APP" 2>/dev/null
}

# The program's visible windows: main window, dialogs and pop-ups alike.
FenetresVisibles() {
    X search --onlyvisible --pid "$PID_APP" 2>/dev/null || true
}

DecrireFenetres() {
    local w
    for w in $(FenetresVisibles); do
        echo "  window $w \"$(X getwindowname "$w" 2>/dev/null)\"" \
            "$(X getwindowgeometry --shell "$w" 2>/dev/null | tr '\n' ' ')"
    done
}

# Polls COMMAND until it succeeds; fails after DELAY seconds or if the program
# has ended meanwhile. COMMAND may say what it last saw in DETAIL.
Attendre() {
    local quoi=$1 delai=$2
    shift 2
    local fin=$((SECONDS + delai))
    DETAIL=""
    until "$@"; do
        if [[ -n $PID_APP ]] && ! AppVivante; then
            Echouer "amarovelis ended while waiting for $quoi"
        fi
        ((SECONDS < fin)) || Echouer "no $quoi after ${delai} s${DETAIL:+ ($DETAIL)}"
        sleep 0.1
    done
}

# Sets FENETRE to the visible window titled exactly $1.
TrouverFenetre() {
    local w
    for w in $(FenetresVisibles); do
        if [[ $(X getwindowname "$w" 2>/dev/null) == "$1" ]]; then
            FENETRE=$w
            return 0
        fi
    done
    return 1
}

FenetreAbsente() {
    ! TrouverFenetre "$1"
}

# Sets POPUP to a visible window of the program other than the main window.
TrouverPopup() {
    local w
    for w in $(FenetresVisibles); do
        if [[ $w != "$PRINCIPALE" ]]; then
            POPUP=$w
            return 0
        fi
    done
    return 1
}

FenetreCachee() {
    ! FenetresVisibles | grep -qx "$1"
}

# Reads the geometry of window $1 into GX, GY, GL (width), GH (height).
Geometrie() {
    local X_=0 Y_=0 WIDTH=0 HEIGHT=0 valeurs
    valeurs=$(X getwindowgeometry --shell "$1") || return 1
    eval "$(grep -E '^(X|Y|WIDTH|HEIGHT)=[0-9-]+$' <<<"$valeurs" | sed 's/^X=/X_=/; s/^Y=/Y_=/')"
    GX=$X_ GY=$Y_ GL=$WIDTH GH=$HEIGHT
}

