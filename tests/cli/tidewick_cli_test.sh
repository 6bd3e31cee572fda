#!/usr/bin/env bash
# Runs the game's executable the way a developer or a script would and checks what it says
# and how it exits: screenshots that cannot be written, options refused, data that stops
# the start. Usage: tidewick_cli_test.sh PATH_TO_TIDEWICK ASSETS_DIR
set -uo pipefail
game="$1"
assets="$2"
work=$(mktemp -d "${TMPDIR:-/tmp}/tidewick-cli-XXXXXX")
trap 'rm -rf "$work"' EXIT
passed=0
failed=0

check() { # name, condition result (0 = held)
    if [ "$2" -eq 0 ]; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        echo "FAILED: $1"
        sed 's/^/    /' "$work/err" | head -20
    fi
}

run() { # runs the game with the given arguments; exit code in $code, stderr in $work/err
    "$game" --headless --frames 3 --data-dir "$work/data" "$@" >"$work/out" 2>"$work/err"
    code=$?
}

run --screenshot "$work/shot.png"
check "a screenshot that can be written is written and the run succeeds" \
    $([ $code -eq 0 ] && head -c 8 "$work/shot.png" | grep -q PNG && echo 0 || echo 1)

run --screenshot /dev/full
check "a screenshot onto a full device fails the run" \
    $([ $code -ne 0 ] && grep -q "Screenshot not written" "$work/err" &&
        ! grep -q "Screenshot written" "$work/err" && echo 0 || echo 1)

run --screenshot ""
check "an empty screenshot name is refused with the usage" \
    $([ $code -eq 2 ] && grep -q -- "--screenshot needs a file name" "$work/err" && echo 0 || echo 1)

mkdir -p "$work/assets"
cp -r "$assets/." "$work/assets/"
printf '{"data":[{"zeroLine":1e400}]}' >"$work/assets/Jsons/gameconfig.json"
TIDEWICK_ASSETS="$work/assets" run
lines=$(grep -c "Data error in Jsons/GameConfig" "$work/err")
check "a table that cannot be read stops the start with one message and exit code 1" \
    $([ $code -eq 1 ] && [ "$lines" -eq 1 ] && echo 0 || echo 1)

echo "$passed passed, $failed failed"
[ $failed -eq 0 ]
