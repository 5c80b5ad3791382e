#!/usr/bin/env bash
# Installs the build into a scratch prefix with cmake --install and checks the
# tree: every file in its place, the launcher entry valid, the grid type known
# whatever the letter case of ".GRD" and ".grille", and the installed programs
# running.
#
# Usage: installation.sh CMAKE BUILD_DIR TYPE_MIME GRID.GRD
set -euo pipefail

CMAKE=$1
BUILD=$2
TYPE_MIME=$3
GRILLE=$4
for outil in desktop-file-validate update-mime-database identify pdfinfo; do
    command -v "$outil" >/dev/null || { echo "FAIL: missing $outil; run scripts/setup.sh" >&2; exit 1; }
done

RACINE=$(mktemp -d "${TMPDIR:-/tmp}/amarovelis-installation.XXXXXX")
trap 'rm -rf "$RACINE"' EXIT
echecs=0
Echec() { echo "FAIL: $*" >&2; echecs=$((echecs + 1)); }

"$CMAKE" --install "$BUILD" --prefix "$RACINE" >"$RACINE.log" 2>&1 \
    || { cat "$RACINE.log" >&2; rm -f "$RACINE.log"; Echec "cmake --install"; exit 1; }
rm -f "$RACINE.log"

attendus=(
    bin/amarovelis
    bin/amarovelis-grd
    share/amarovelis/amarovelis.chm
    share/applications/amarovelis.desktop
    share/mime/packages/amarovelis.xml
    share/icons/hicolor/scalable/apps/amarovelis.svg
)
tailles=(16 22 24 32 48 64 128 256)
for t in "${tailles[@]}"; do
    attendus+=("share/icons/hicolor/${t}x${t}/apps/amarovelis.png")
done
for f in "${attendus[@]}"; do
    [[ -f $RACINE/$f ]] || Echec "not installed: $f"
done
for f in bin/amarovelis bin/amarovelis-grd; do
    [[ -x $RACINE/$f ]] || Echec "not executable: $f"
done
for t in "${tailles[@]}"; do
    png=$RACINE/share/icons/hicolor/${t}x${t}/apps/amarovelis.png
    [[ -f $png && $(identify -format '%wx%h' "$png") == "${t}x${t}" ]] || Echec "icon size $t"
done

bureau=$RACINE/share/applications/amarovelis.desktop
desktop-file-validate "$bureau" || Echec "desktop-file-validate"
grep -qx 'Exec=amarovelis %f' "$bureau" || Echec "Exec does not pass the file"
grep -qx 'Icon=amarovelis' "$bureau" || Echec "Icon"
grep -q '^Name\[fr\]=\|^GenericName\[fr\]=' "$bureau" || Echec "no French entry"
# The record's type, then the JSON file's.
mapfile -t declares < <(sed -n 's/^MimeType=//p' "$bureau" | tr ';' '\n' | grep .)
[[ ${#declares[@]} -eq 2 ]] || Echec "MimeType: ${declares[*]}"
for t in "${declares[@]}"; do
    grep -q "type=\"$t\"" "$RACINE/share/mime/packages/amarovelis.xml" || Echec "MimeType $t undeclared"
done
type=${declares[0]}
typeJson=${declares[1]:-}

# The install refreshed the prefix's MIME cache; the desktop's database then
# knows grid files in any letter case.
[[ -f $RACINE/share/mime/mime.cache ]] || Echec "MIME cache not refreshed"
mapfile -t types < <(XDG_DATA_DIRS="$RACINE/share:/usr/share" "$TYPE_MIME" \
    grille.GRD grille.grd grille.Grd "nom avec blancs.gRd" autre.txt essai.grille essai.GRILLE)
for i in 0 1 2 3; do
    [[ ${types[$i]} == "$type" ]] || Echec "type of name $i: ${types[$i]}, not $type"
done
[[ ${types[4]} != "$type" ]] || Echec "a .txt file taken for a grid"
for i in 5 6; do
    [[ ${types[$i]} == "$typeJson" ]] || Echec "type of name $i: ${types[$i]}, not $typeJson"
done

# The installed programs run from their new place.
"$RACINE/bin/amarovelis" --help | grep -q 'FICHIER.GRD' || Echec "amarovelis --help"
QT_QPA_PLATFORM=offscreen "$RACINE/bin/amarovelis-grd" pdf "$GRILLE" "$RACINE/grille.pdf" 2>/dev/null \
    || Echec "amarovelis-grd pdf"
pdfinfo "$RACINE/grille.pdf" 2>/dev/null | grep -q '^Pages: *2$' || Echec "installed tool's PDF"

if [[ $echecs -ne 0 ]]; then
    exit 1
fi
echo "PASS: installed tree complete (${#attendus[@]} files)"
