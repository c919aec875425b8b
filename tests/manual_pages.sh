#!/usr/bin/env bash
# The manual page as a user of each language meets it: `man tolvenar` on a
# desktop in that locale, over the installed tree, finds the page of its
# language and renders it without a single groff warning, at 60, 70, 80 and
# 100 columns too, each line within them and broken by its language's rules.
#   manual_pages.sh BUILD_DIR EXECUTABLE     the build's install, in a scratch folder
#   manual_pages.sh --installed EXECUTABLE   the system's, where man looks by itself
# Without man-db or the locales' sources a build by hand skips it; CI, which
# installs them, fails.
set -euo pipefail
source "$(dirname "$0")/../scripts/lib.sh"
build=$1 exe=$2

missing() {
    echo "$me: $* is not installed (Debian: man-db groff-base locales)" >&2
    case "${CI:-}" in ""|0|false) exit 77 ;; *) exit 1 ;; esac
}
for tool in man groff localedef; do
    command -v "$tool" >/dev/null || missing "$tool"
done

scratch=$(mktemp -d "${TMPDIR:-/tmp}/tolvenar-man.XXXXXX")
on_exit 'rm -rf "$scratch"'
if [ "$build" = --installed ]; then
    man=/usr/share/man
    manpath=()
else
    cmake --install "$build" --prefix "$scratch/usr" >"$scratch/install.log" 2>&1 \
        || { cat "$scratch/install.log"; exit 1; }
    man=$scratch/usr/share/man
    manpath=(MANPATH="$man")
fi
mkdir "$scratch/locales" "$scratch/home"
# A page as installed (uncompressed by the build, compressed by the package).
page_file() {
    local page
    for page in "$man/$1/$exe.1" "$man/$1/$exe.1.gz"; do
        [ ! -f "$page" ] || { echo "$page"; return; }
    done
}

# locale, the folder of the page it gets, a heading of that page and one of
# the page it must not get, and whether it is hyphenated: by its language's
# rules where groff has them (English, German, French), not at all where
# groff has none.
rows=(
    "C.UTF-8|man1|DESCRIPTION|BESCHREIBUNG|yes"
    "de_DE.UTF-8|de/man1|BESCHREIBUNG|DESCRIPTION|yes"
    "de_AT.UTF-8|de/man1|BESCHREIBUNG|DESCRIPTION|yes"
    "de_CH.UTF-8|de_CH/man1|BESCHREIBUNG|DESCRIPTION|yes"
    "fr_FR.UTF-8|fr/man1|ENVIRONNEMENT|ENTORNO|yes"
    "es_ES.UTF-8|es/man1|DESCRIPCIÓN|DESCRIPTION|no"
    "ar_EG.UTF-8|ar/man1|الوصف|DESCRIPTION|no"
    "he_IL.UTF-8|he/man1|תיאור|DESCRIPTION|no"
)
# Breaks that another language's rules make, seen before each page had its
# own: English patterns in German and Spanish, and names split.
wrong_breaks='Gebi‐ets|erre‐ich|trennze‐ichen|naveg‐ador|LAN‐GUAGE|MES‐SAGES'

# The words a page breaks at its lines' ends, hyphen and all ("Gebiets‐
# schemas"), one a line.
breaks() {
    awk '{ if (carry != "") { print carry $1; carry = "" }
           if ($0 ~ /‐$/) { n = split($0, words, / +/); carry = words[n] } }' "$1"
}

# The page's lines at a width: none wider, no groff warning, no name of a
# variable broken, hyphenated only where its language has groff's rules, and
# German never inside "ei", "eu", "au", "äu", "ch" or "ck".
layout() {
    local locale=$1 hyphenated=$2 width=$3 rendered=0
    as_user env MANWIDTH="$width" man --warnings=w "$exe" >"$scratch/page" 2>"$scratch/warnings" || rendered=$?
    if [ "$rendered" -ne 0 ] || [ -s "$scratch/warnings" ]; then
        echo "$locale at $width columns: man --warnings=w exits $rendered, saying:"; cat "$scratch/warnings"; return 1
    fi
    local widest
    widest=$(wc -L <"$scratch/page")
    [ "$widest" -le "$width" ] || { echo "$locale at $width columns: a line $widest columns wide"; return 1; }
    breaks "$scratch/page" >"$scratch/breaks"
    local wrong
    wrong=$(grep -E "[A-Z_]{2,}‐|$wrong_breaks" "$scratch/breaks" || true)
    if [ "$hyphenated" = no ] && [ -s "$scratch/breaks" ]; then
        wrong=$(cat "$scratch/breaks")
    elif [ "${locale:0:2}" = de ]; then
        wrong+=$(grep -E 'e‐[iu]|[aä]‐u|c‐[hk]' "$scratch/breaks" || true)
    fi
    [ -z "$wrong" ] || { echo "$locale at $width columns: broken as" $wrong; return 1; }
}

status=0
for row in "${rows[@]}"; do
    IFS='|' read -r locale folder says never hyphenated <<<"$row"
    # The C library takes the locale only where it is compiled: a locale
    # the machine lacks is compiled into the scratch folder.
    # LOCPATH only then: with it set, the C library no longer reads the
    # machine's own locale archive, where the locales it has are.
    name=${locale%%.*}
    locpath=()
    if [ "$name" != C ] && ! locale -a 2>/dev/null | grep -qix "$name.utf8"; then
        localedef -i "$name" -f UTF-8 "$scratch/locales/$locale" 2>"$scratch/localedef.log" \
            || { echo "$locale: could not compile it: $(cat "$scratch/localedef.log")"; status=1; continue; }
        locpath=(LOCPATH="$scratch/locales")
    fi
    as_user() {
        env -i PATH="$PATH" HOME="$scratch/home" "${locpath[@]}" LANG="$locale" \
            "${manpath[@]}" MANWIDTH=80 "$@"
    }
    expected=$(page_file "$folder")
    found=$(as_user man -w "$exe" 2>&1) || true
    [ "$found" = "$expected" ] || { echo "$locale: man finds '$found', not $expected"; status=1; continue; }
    gzip -dcf "$expected" | iconv -f UTF-8 -t UTF-8 >/dev/null \
        || { echo "$locale: $expected is not UTF-8"; status=1; }
    rendered=0
    as_user man --warnings=w "$exe" >"$scratch/page" 2>"$scratch/warnings" || rendered=$?
    if [ "$rendered" -ne 0 ] || [ -s "$scratch/warnings" ]; then
        echo "$locale: man --warnings=w exits $rendered, saying:"; cat "$scratch/warnings"; status=1
    fi
    grep -qx " *$says" "$scratch/page" || { echo "$locale: the page has no heading $says"; status=1; }
    if grep -qx " *$never" "$scratch/page"; then
        echo "$locale: the page has the heading $never"; status=1
    fi
    echo "$locale: $expected, $(wc -l <"$scratch/page") lines"
    for width in 60 70 80 100; do
        layout "$locale" "$hyphenated" "$width" || status=1
    done
done

# Swiss German is spelt with "ss" where German has "ß", as the program
# spells it; the letter itself, where the page names it, stays.
grep -q 'Größe' <(gzip -dcf "$(page_file de/man1)") || { echo "de: no 'Größe' in the page"; status=1; }
grep -q 'Grösse' <(gzip -dcf "$(page_file de_CH/man1)") || { echo "de_CH: no 'Grösse' in the page"; status=1; }
if swiss=$(gzip -dcf "$(page_file de_CH/man1)" | grep -n 'ß'); then
    echo "de_CH: the page has 'ß': $swiss"; status=1
fi
exit $status
