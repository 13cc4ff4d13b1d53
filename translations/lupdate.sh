#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Brings the translation files up to date with the window's texts in the sources, as `make
# translations` does; with --check it writes into copies instead and fails when a file is out
# of date or a text has no finished translation, so that no new text lands untranslated.
#   lupdate.sh [--check] LUPDATE SOURCE_DIR TS_FILE...
set -euo pipefail
check=false
[ "${1:-}" = --check ] && { check=true; shift; }
lupdate=$1 source=$2
shift 2
cd "$source"
sources=(src/shell/*.cpp src/shell/*.h resources/*.ui)
if ! $check; then
    "$lupdate" -silent -locations none -no-obsolete "${sources[@]}" -ts "$@"
    exit 0
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
for ts in "$@"; do
    copy="$work/$(basename "$ts")"
    cp "$ts" "$copy"
    "$lupdate" -silent -locations none -no-obsolete "${sources[@]}" -ts "$copy"
    cmp -s "$ts" "$copy" || { echo "FAILED: $ts is out of date: run make translations"; diff "$ts" "$copy" | head -n 20; failed=1; }
    open=$(grep -cE 'type="(unfinished|vanished|obsolete)"' "$copy" || true)
    [ "$open" -eq 0 ] || { echo "FAILED: $ts has $open texts without a finished translation"; failed=1; }
done
[ "$failed" -eq 0 ] && echo "PASSED: $# translations complete and up to date"
exit "$failed"
