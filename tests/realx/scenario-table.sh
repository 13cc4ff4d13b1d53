#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks that the table of real-X scenarios in docs/tests.md names every scenario file, and says
# for each what the file's first comment says.
#   scenario-table.sh SOURCE_DIR
set -euo pipefail
source=$1
table="$source/docs/tests.md"
failed=0
rows=$(grep -E '^\| `[a-z0-9-]+` \|' "$table" || true)
for file in "$source"/tests/realx/scenarios/*.sh; do
    name=$(basename "$file" .sh)
    # The comment under the licence line; awk reads the file itself, as a pipe into an awk that
    # stops early could end its writer with SIGPIPE.
    proves=$(awk 'NR == 1 { next } /^# / { sub(/^# /, ""); printf "%s%s", sep, $0; sep = " "; next } { exit }' "$file")
    [ -n "$proves" ] || { echo "FAILED: $file does not begin with a comment saying what it proves"; failed=1; continue; }
    expected="| \`$name\` | $proves |"
    grep -qxF "$expected" <<<"$rows" || { echo "FAILED: docs/tests.md lacks the row, or it differs:"; echo "$expected"; failed=1; }
done
while read -r row; do
    name=$(sed -E 's/^\| `([a-z0-9-]+)`.*/\1/' <<<"$row")
    [ -f "$source/tests/realx/scenarios/$name.sh" ] || { echo "FAILED: docs/tests.md names $name, which is no scenario"; failed=1; }
done <<<"$rows"
[ "$failed" -eq 0 ] && echo "PASSED: every scenario is in the table"
exit "$failed"
