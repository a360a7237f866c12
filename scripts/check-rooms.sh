#!/usr/bin/env bash
# Fails when a source file includes a header of a room above its own. The rooms, lowest first:
#   engine <- core <- services/analytics <- services/ads <- hub <- shop <- minigames <- scenes <- app
# A minigame family includes no other family, and inside a family a game's folder (minigames/<family>/<game>/)
# includes no other game's folder: what games share lives in the family's shared folders below, which
# include no game. A family that is one game in several folders lists none of its folders as games.
# tests/ and bench/ stand beside the rooms and may include any.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# One pass of awk over every include line (file:line:text), so the check takes a moment, not minutes.
grep -rn -E --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' \
    engine core services hub shop minigames scenes app 2>/dev/null |
    awk '
    BEGIN {
        n = split("engine core services/analytics services/ads hub shop minigames scenes app", rooms, " ")
        # The folders each family keeps for what its games share.
        split("board_arcade/common brainrot_voice/doremi_kit challenge/skeleton jigsaw_prediction/common " \
              "makeup/common scream_chicken/common tap_timing/core", list, " ")
        for (i in list) shared[list[i]] = 1
        # Families that are one game, its parts in sibling folders.
        split("soccer", list, " ")
        for (i in list) oneGame[list[i]] = 1
    }
    function rank(path,    i) {
        for (i = n; i >= 1; i--)
            if (index(path, rooms[i] "/") == 1) return i
        return 0
    }
    function family(path,    rest) {
        rest = substr(path, length("minigames/") + 1)
        sub(/\/.*/, "", rest)
        return rest
    }
    # "family/folder" of a path in a family sub-folder, "" for a family'"'"'s own top-level files.
    function folder(path,    rest) {
        rest = substr(path, length("minigames/") + 1)
        if (!match(rest, /^[^\/]+\/[^\/]+\//)) return ""
        return substr(rest, 1, RLENGTH - 1)
    }
    {
        file = $0; sub(/:.*/, "", file)
        rest = substr($0, length(file) + 2)
        lineno = rest; sub(/:.*/, "", lineno)
        text = substr(rest, length(lineno) + 2)
        if (!match(text, /"[^"]+"/)) next
        target = substr(text, RSTART + 1, RLENGTH - 2)
        from = rank(file); to = rank(target)
        if (from == 0 || to == 0) next
        if (to > from) {
            printf "%s:%s: includes \"%s\", a room above %s\n", file, lineno, target, rooms[from]
            bad = 1
        } else if (rooms[from] == "minigames" && to == from && family(file) != family(target)) {
            printf "%s:%s: includes \"%s\", a header of another minigame family\n", file, lineno, target
            bad = 1
        } else if (rooms[from] == "minigames" && to == from && !(family(file) in oneGame)) {
            own = folder(file); other = folder(target)
            if (own != "" && other != "" && own != other && !(other in shared)) {
                if (own in shared)
                    printf "%s:%s: includes \"%s\", a game folder, from the family'"'"'s shared folder\n", file, lineno, target
                else
                    printf "%s:%s: includes \"%s\", a header of another game of the family\n", file, lineno, target
                bad = 1
            }
        }
    }
    END {
        if (bad) {
            print "Rooms link one way: move the type down to the room that owns it, or give the lower room a small"
            print "interface that the higher room fills in at start-up (see README, \"Rooms\"). What games of one family"
            print "share goes to the family'"'"'s shared folder (listed at the top of this check)."
            exit 1
        }
        print "rooms: every include points down"
    }'
