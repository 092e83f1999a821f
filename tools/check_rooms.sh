#!/usr/bin/env bash
# The two rules of the source folders ("rooms"), checked on every file of src/:
#  - an include runs only to the file's own room or to a room below it: the screen rooms
#    (battle, ingame, frontend) reach one another only through the registry in screens/, and
#    only the composition root (frontend/program.cpp, frontend/main.cpp) includes them all;
#  - Qt is named only in the platform layer (src/platform/) and the program's entry
#    (src/frontend/main.cpp).
# Prints every breach and exits 1 when there is one.
set -euo pipefail
src="${1:-$(dirname "$0")/../src}"
cd "$src"

# The rooms each room may include, besides itself.
declare -A below=(
    [common]=""
    [state]="common"
    [engine]="common state"
    [platform]="common"
    [drawing]="common state engine platform"
    [screens]="common state engine platform drawing"
    [battle]="common state engine platform drawing screens"
    [ingame]="common state engine platform drawing screens"
    [frontend]="common state engine platform drawing screens"
)
composition_root="frontend/program.cpp frontend/main.cpp"
qt_allowed="frontend/main.cpp"

breaches=0
for file in $(find . -name '*.cpp' -o -name '*.h' | sed 's|^\./||' | sort); do
    room="${file%%/*}"
    if [[ -z "${below[$room]+known}" ]]; then
        echo "$file: a room the layout does not know ($room)"
        breaches=$((breaches + 1))
        continue
    fi
    if [[ " $composition_root " != *" $file "* ]]; then
        while IFS=: read -r line target; do
            [[ "$target" == "$room" || " ${below[$room]} " == *" $target "* ]] && continue
            echo "$file:$line: includes $target/ from $room/"
            breaches=$((breaches + 1))
        done < <(grep -nE '^\s*#\s*include\s+"[a-z_]+/' "$file" | sed -E 's|^([0-9]+):.*"([a-z_]+)/.*|\1:\2|')
    fi
    if [[ "$room" != platform && " $qt_allowed " != *" $file "* ]]; then
        while IFS= read -r hit; do
            echo "$file:$hit"
            breaches=$((breaches + 1))
        done < <(grep -nE '#\s*include\s*<Q|\bQ[A-Z][a-z]\w*|\bQ_[A-Z]+|\bQt::|\bqRgba?\b|\bq(Red|Green|Blue|Alpha|Gray)\b' "$file" || true)
    fi
done

if ((breaches > 0)); then
    echo "$breaches breach(es) of the rooms' rules"
    exit 1
fi
echo "rooms: every include runs downwards, Qt is named only in the platform layer and main.cpp"
