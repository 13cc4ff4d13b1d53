# SPDX-License-Identifier: MIT
# Shared by judged.sh and generated.sh: lets the X server judge what a save made of a
# configuration. The caller sets work, save_once and case (and case_note, said after it).

failures=0
kept=0 # saves refused as the new file would read otherwise
# Counts a failure of the case, with the errors the server logged for it.
fail() {
    echo "FAILED ($case${case_note:-}): $*"
    [ -s "$work/xorg.log" ] && grep -E '\(EE\)|Parse error|Problem parsing' "$work/xorg.log" | head -n 5
    failures=$((failures + 1))
}

# Starts Xorg with the dummy driver on the file (on the files it finds itself, as a desktop
# starts it, where the file is ""), for seat0 as display managers start it, and prints the gamma
# xgamma reports as "R G B", or nothing where the server does not start.
gamma_under() {
    local config=()
    [ -n "$1" ] && config=(-config "$1")
    if start_on_own_display "$work/xorg.out" Xorg "${config[@]}" -seat seat0 -noreset -nolisten tcp \
        -logfile "$work/xorg.log"; then
        xgamma 2>&1 | sed -n 's/^-> Red *\([0-9.]*\), Green *\([0-9.]*\), Blue *\([0-9.]*\)$/\1 \2 \3/p'
    fi
    stop_servers
}

# Saves the gamma 1.25 0.75 1.5 into a copy of ORIGINAL in DIR and judges the result:
#   judge_save ORIGINAL DIR saved IDENTIFIER | obeyed IDENTIFIER | ignored WORDS | stops WORDS |
#              kept WORDS [GAMMA]
# GAMMA, where given, is what the server reports on ORIGINAL ("" where it does not start).
# A save that is to write may instead refuse a file that its server reads through a cut or a
# join of lines (a CR alone, a zero byte) where the new file would read otherwise: that file must
# hold such a byte, and is judged as kept. One that is to be obeyed must write.
judge_save() {
    local original=$1 dir=$2 verdict=$3 detail=$4
    local config="$dir/XF86Config-4" status=0 may_keep=yes
    [ "$verdict" = obeyed ] && verdict=saved may_keep=no
    mkdir -p "$dir"
    cp "$original" "$config"
    "$save_once" "$config" 1.25 0.75 1.5 >"$dir/out" 2>"$dir/err" || status=$?
    if [ "$verdict" = saved ] && [ "$may_keep" = yes ] && [ "$status" -eq 1 ] &&
        grep -qF "cannot write safely" "$dir/err"; then
        LC_ALL=C grep -qaP '\x00|\r(?!\n)' "$original" ||
            { fail "the save refused a file without a lone CR or a zero byte: $(cat "$dir/err")"; return; }
        verdict=kept detail="cannot write safely"
        kept=$((kept + 1))
    fi
    if [ "$verdict" = saved ]; then
        [ "$status" -eq 0 ] && [ ! -s "$dir/out" ] || { fail "the save failed: $(cat "$dir/err")"; return; }
        cmp -s <("$here/sections.py" "$config" "$detail") <("$here/sections.py" "$original" "$detail") ||
            fail "a section other than \"$detail\" changed"
        cmp -s "$config" "$original" && fail "the file did not change"
        local got
        got=$(gamma_under "$config")
        [ "$got" = "1.250 0.750 1.500" ] || fail "the server on the saved file has gamma '$got'"
        return
    fi
    [ "$status" -eq 1 ] || { fail "the save did not refuse (exit $status)"; return; }
    [ "$(cat "$dir/out")" = "There was some problem with $config" ] || fail "no message on standard output"
    grep -qF -- "$detail" "$dir/err" || fail "the reason does not say '$detail': $(cat "$dir/err")"
    cmp -s "$config" "$original" || fail "the refused file changed"
    [ "$(ls "$dir")" = "$(printf '%s\n' XF86Config-4 err out)" ] ||
        fail "the save left files behind: $(ls "$dir" | tr '\n' ' ')"
    local got
    if [ $# -ge 5 ]; then got=$5; else got=$(gamma_under "$config"); fi
    if [ "$verdict" = ignored ]; then
        [ "$got" = "1.000 1.000 1.000" ] || fail "the server on the refused file has gamma '$got'"
    elif [ "$verdict" = kept ]; then
        [ -n "$got" ] || fail "the server does not start on the file the save kept"
    else
        [ -z "$got" ] || fail "the server starts on the refused file, with gamma '$got'"
    fi
}

# The same for a configuration spread over the files the server reads (generate.py split): CASE
# is put in place as /etc/X11 (a private tmpfs), the server is started without -config, and the
# save of the screen's gamma goes where it reads:
#   judge_split_save CASE saved IDENTIFIER GAMMA | ignored - GAMMA | stops - GAMMA
# Saved: every file but the one holding the section is as it was, that one is as it was outside
# the section, its previous content is beside it, and the restarted server has the new gamma.
# Else: nothing changes and nothing is left behind.
judge_split_save() {
    local original=$1 verdict=$2 detail=$3 status=0 file written=""
    "$save_once" --server-files 1.25 0.75 1.5 >"$work/out" 2>"$work/err" || status=$?
    if [ "$verdict" = saved ] && [ "$status" -eq 1 ] && grep -q "^unsafe-shape" "$work/err"; then
        LC_ALL=C grep -rqaP '\x00|\r(?!\n)' "$original" ||
            { fail "the save refused files without a lone CR or a zero byte: $(cat "$work/err")"; return; }
        verdict=kept
        kept=$((kept + 1))
    fi
    if [ "$verdict" = saved ]; then
        [ "$status" -eq 0 ] || { fail "the save failed: $(cat "$work/err")"; return; }
        written=$(cut -f16 "$work/err" | head -n 1)
        [ -n "$written" ] && [ -f "$written.Backup" ] || { fail "no file was written: $(cat "$work/err")"; return; }
        cmp -s <("$here/sections.py" "$written" "$detail") <("$here/sections.py" "$written.Backup" "$detail") ||
            fail "a section other than \"$detail\" of $written changed"
        cmp -s "$written" "$written.Backup" && fail "$written did not change"
    else
        [ "$status" -eq 1 ] || { fail "the save did not refuse (exit $status)"; return; }
    fi
    for file in $(cd "$original" && find . -type f | sed 's|^\./||'); do
        [ "/etc/X11/$file" = "$written" ] && continue
        cmp -s "$original/$file" "/etc/X11/$file" || fail "/etc/X11/$file changed"
    done
    local left expected
    left=$(cd /etc/X11 && find . -type f | sed 's|^\./||' | sort)
    expected=$( {
        (cd "$original" && find . -type f | sed 's|^\./||')
        if [ -n "$written" ]; then echo "${written#/etc/X11/}.Backup"; fi
    } | sort)
    [ "$left" = "$expected" ] || fail "the files are now: $(echo $left)"
    local got
    got=$(gamma_under "")
    case "$verdict" in
    saved) [ "$got" = "1.250 0.750 1.500" ] || fail "the server on the saved files has gamma '$got'" ;;
    ignored) [ "$got" = "1.000 1.000 1.000" ] || fail "the server on the refused files has gamma '$got'" ;;
    kept) [ -n "$got" ] || fail "the server does not start on the files the save kept" ;;
    *) [ -z "$got" ] || fail "the server starts on the refused files, with gamma '$got'" ;;
    esac
}
