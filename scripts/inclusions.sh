#!/usr/bin/env bash
# Optional developer check, not run by CI: include-what-you-use over the
# compile commands of build/ (run scripts/build.sh first), or over the files
# named. Needs the Debian package iwyu, which setup.sh does not install:
# apt-get install iwyu. It prints what each file should add or remove; apply
# that with judgement: keep the public <QXxx> class headers that it would
# replace by Qt's inner ones, and forward declarations in headers where a
# pointer or a reference is enough.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v iwyu_tool >/dev/null; then
  echo "iwyu_tool est absent : apt-get install iwyu" >&2
  exit 1
fi
if [ "$#" -eq 0 ]; then
  # Every source and every header's own one-line source, not moc's output.
  mapfile -t fichiers < <(python3 -c 'import json
for e in json.load(open("build/compile_commands.json")):
    if "_autogen" not in e["file"]:
        print(e["file"])')
  set -- "${fichiers[@]}"
fi
iwyu_tool -p build -j"$(nproc)" "$@" -- \
  -Xiwyu --mapping_file=/usr/share/include-what-you-use/gcc.stl.headers.imp -Xiwyu --cxx17ns
