#!/bin/sh
# Runs the same soak twice: the two runs must end alike, input and screens met.
#     soak_replays.sh PLAYTEST [ARGS...] soak --seed N --frames N
first=$("$@" | sed 's/"seconds":[0-9.]*,//') || exit 1
second=$("$@" | sed 's/"seconds":[0-9.]*,//') || exit 1
echo "$first"
[ "$first" = "$second" ] || { echo "the second run differs: $second"; exit 1; }
