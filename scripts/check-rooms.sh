#!/usr/bin/env bash
# Fails when a source file includes a header of a room above its own. The rooms, lowest first:
#   engine <- core <- services/analytics <- services/ads <- hub <- shop <- minigames <- scenes <- app
# A minigame family includes no other family. tests/ and bench/ stand beside the rooms and may include any.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

rooms=(engine core services/analytics services/ads hub shop minigames scenes app)

rank_of() {
    local path=$1 i
    for i in "${!rooms[@]}"; do
        case "$path" in "${rooms[$i]}"/*) echo "$i"; return ;; esac
    done
    echo -1
}

family_of() {
    local rest=${1#minigames/}
    echo "${rest%%/*}"
}

bad=0
while IFS= read -r line; do
    file=${line%%:*}
    rest=${line#*:}
    lineno=${rest%%:*}
    target=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]+)".*/\1/' <<<"${rest#*:}")
    from=$(rank_of "$file")
    to=$(rank_of "$target")
    [ "$from" -lt 0 ] || [ "$to" -lt 0 ] && continue
    if [ "$to" -gt "$from" ]; then
        echo "$file:$lineno: includes \"$target\", a room above ${rooms[$from]}"
        bad=1
    elif [ "${rooms[$from]}" = minigames ] && [ "$to" = "$from" ] &&
        [ "$(family_of "$file")" != "$(family_of "$target")" ]; then
        echo "$file:$lineno: includes \"$target\", a header of another minigame family"
        bad=1
    fi
done < <(grep -rn -E --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' \
    engine core services hub shop minigames scenes app 2>/dev/null || true)

if [ "$bad" -ne 0 ]; then
    echo "Rooms link one way: move the type down to the room that owns it, or give the lower room a small"
    echo "interface that the higher room fills in at start-up (see README, 'Rooms')."
    exit 1
fi
echo "rooms: every include points down"
