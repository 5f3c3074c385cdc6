#!/usr/bin/env bash
# Plays every activity of a game class to its end with its player: plainly, making mistakes,
# and after random input, at 4:3 and at 21:9; then leaves each at several moments and checks
# that nothing of the game runs on.
#     play.sh PLAYTEST APP_DIR SITE_DIR CLASS
set -uo pipefail
playtest=$1 app=$2 site=$3 class=$4
ids=$("$playtest" --app "$app" --site "$site" list | awk -v c="$class" '$2 == c { print $1 }')
if [[ -z $ids ]]; then
    echo "no activity of $class in $app"
    exit 1
fi
passed=0 failed=0
run() {
    local out
    if out=$("$playtest" --app "$app" --site "$site" "$@" 2>&1); then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        echo "FAILED: $* -> $out"
    fi
}
for id in $ids; do
    for size in 1024x768 1792x768; do
        run solve "$id" --size "$size"
        run solve "$id" --size "$size" --mistakes
        run solve "$id" --size "$size" --monkey 300 --seed 7
    done
    for frame in 1 40 150; do run leave "$id" --frame "$frame"; done
done
echo "$passed passed, $failed failed"
[[ $failed == 0 ]]
