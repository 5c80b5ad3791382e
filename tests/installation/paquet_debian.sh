#!/usr/bin/env bash
# Builds the Debian package with cpack -G DEB from the build and checks it
# without installing it: its name, its control fields and computed
# dependencies, every file in its place under /usr and owned by root,
# lintian without errors, the software-centre entry valid, and the
# unpacked programs running.
#
# Usage: paquet_debian.sh CPACK BUILD_DIR VERSION GRID.GRD
set -euo pipefail

CPACK=$1
BUILD=$2
VERSION=$3
GRILLE=$4
for outil in dpkg-deb dpkg-shlibdeps lintian appstreamcli desktop-file-validate; do
    command -v "$outil" >/dev/null || { echo "FAIL: missing $outil; run scripts/setup.sh" >&2; exit 1; }
done

TRAVAIL=$(mktemp -d "${TMPDIR:-/tmp}/amarovelis-paquet.XXXXXX")
trap 'rm -rf "$TRAVAIL"' EXIT
echecs=0
Echec() { echo "FAIL: $*" >&2; echecs=$((echecs + 1)); }

"$CPACK" -G DEB --config "$BUILD/CPackConfig.cmake" -B "$TRAVAIL" >"$TRAVAIL/cpack.log" 2>&1 \
    || { cat "$TRAVAIL/cpack.log" >&2; echo "FAIL: cpack -G DEB" >&2; exit 1; }
ARCH=$(dpkg --print-architecture)
PAQUET=$TRAVAIL/amarovelis_${VERSION}_${ARCH}.deb
[[ -f $PAQUET ]] || { ls "$TRAVAIL" >&2; echo "FAIL: no amarovelis_${VERSION}_${ARCH}.deb" >&2; exit 1; }

# Control fields.
champ() { dpkg-deb -f "$PAQUET" "$1"; }
[[ $(champ Package) == amarovelis ]] || Echec "Package: $(champ Package)"
[[ $(champ Version) == "$VERSION" ]] || Echec "Version: $(champ Version)"
[[ $(champ Architecture) == "$ARCH" ]] || Echec "Architecture: $(champ Architecture)"
[[ $(champ Maintainer) =~ ^[^\<]+\ \<[^@]+@[^\>]+\>$ ]] || Echec "Maintainer: $(champ Maintainer)"
[[ -n $(champ Description) ]] || Echec "no Description"
# Computed from the binaries: the C library and Qt's widgets, with versions.
depends=$(champ Depends)
for dep in 'libc6 (>=' 'libqt6widgets6 (>=' 'libqt6printsupport6 (>=' 'libstdc++6 (>=' fonts-liberation; do
    [[ $depends == *"$dep"* ]] || Echec "Depends lacks $dep: $depends"
done
dpkg-deb -I "$PAQUET" md5sums >/dev/null 2>&1 || Echec "no md5sums"

# Contents: the installed tree, under /usr only, owned by root.
dpkg-deb -c "$PAQUET" >"$TRAVAIL/contenu"
attendus=(
    usr/bin/amarovelis
    usr/bin/amarovelis-grd
    usr/share/amarovelis/amarovelis.chm
    usr/share/applications/amarovelis.desktop
    usr/share/metainfo/org.amarovelis.amarovelis.metainfo.xml
    usr/share/mime/packages/amarovelis.xml
    usr/share/icons/hicolor/scalable/apps/amarovelis.svg
    usr/share/icons/hicolor/48x48/apps/amarovelis.png
    usr/share/doc/amarovelis/copyright
    usr/share/doc/amarovelis/changelog.gz
)
for f in "${attendus[@]}"; do
    grep -q " \./$f\$" "$TRAVAIL/contenu" || Echec "not in the package: $f"
done
awk '{print $6}' "$TRAVAIL/contenu" | grep -v '^\./$' | grep -v '^\./usr/' \
    && Echec "files outside /usr"
awk '$2 != "root/root"' "$TRAVAIL/contenu" | grep . && Echec "files not owned by root"
# The caches are the desktop's, rebuilt by dpkg triggers, never shipped.
grep -E 'mime/(mime\.cache|globs)|mimeinfo\.cache|icon-theme\.cache' "$TRAVAIL/contenu" \
    && Echec "a generated cache is in the package"

# lintian: no error (warnings and notes are printed for the reader).
lintian --tag-display-limit 0 "$PAQUET" >"$TRAVAIL/lintian" 2>&1 || true
cat "$TRAVAIL/lintian"
grep -q '^E: ' "$TRAVAIL/lintian" && Echec "lintian errors"

# Unpacked, not installed: the entry files valid, the programs running.
RACINE=$TRAVAIL/racine
dpkg-deb -x "$PAQUET" "$RACINE"
appstreamcli validate --no-net "$RACINE/usr/share/metainfo/org.amarovelis.amarovelis.metainfo.xml" \
    || Echec "appstreamcli validate"
desktop-file-validate "$RACINE/usr/share/applications/amarovelis.desktop" || Echec "desktop file"
for t in x-amarovelis-grille x-amarovelis-grille-json; do
    grep -q "type=\"application/$t\"" "$RACINE/usr/share/mime/packages/amarovelis.xml" \
        || Echec "type $t not in the package"
done
"$RACINE/usr/bin/amarovelis" --help | grep -q 'FICHIER.GRD' || Echec "amarovelis --help"
QT_QPA_PLATFORM=offscreen "$RACINE/usr/bin/amarovelis-grd" show "$GRILLE" 2>/dev/null \
    | grep -q 'Le zoo' || Echec "amarovelis-grd show"

if [[ $echecs -ne 0 ]]; then
    exit 1
fi
echo "PASS: $(basename "$PAQUET"), $(grep -c . "$TRAVAIL/contenu") entries"
