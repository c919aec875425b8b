#!/usr/bin/env bash
# scripts/apt-sources over apt source lists as machines have them. Each row
# names a fixture folder under tests/apt-sources/ (its sources.list and
# sources.list.d/, either or both) and the status the script ends with; what
# it prints must be the folder's `expected`, and apt must read the fixture's
# sources with that added as our file, with no target configured twice.
#   apt_sources.sh SCRIPT FIXTURES
# A missing tool skips the check (exit 77) and says which.
set -euo pipefail

need() {
    command -v "$1" >/dev/null || { echo "SKIP: $1 is not installed"; exit 77; }
}
need python3
need apt-get
script=$1 fixtures=$2

rows=(
    # fixture               status  what it shows
    "deb822-only            0       debian.sources alone, as Debian 12's installer writes it"
    "one-line-only          0       sources.list alone, as debootstrap and older installs write it"
    "both-forms             0       the same archive in both forms: one entry a suite, Signed-By kept"
    "both-forms-components  0       both forms with other components: merged, a trailing / is the same archive"
    "one-line-options       0       one-line options: signed-by and trusted kept, arch dropped"
    "inline-key             0       a Signed-By holding the key itself, kept line for line"
    "other-archives         0       other archives left out, Debian's mirrors kept"
    "comments               0       comments, a disabled entry, lower-case fields, a suite with its own deb-src"
    "no-debian              1       no Debian archive at all: nothing"
    "refused                2       sources apt refuses already (an entry without its suite): nothing"
)

source "$(dirname "$0")/../scripts/lib.sh"
scratch=$(mktemp -d)
on_exit 'rm -rf "$scratch"'
status=0
for row in "${rows[@]}"; do
    read -r name expected_status what <<<"$row"
    dir=$fixtures/$name
    got_status=0
    python3 "$script" "$dir/sources.list" "$dir/sources.list.d" >"$scratch/out" 2>"$scratch/err" || got_status=$?
    problems=()
    [ "$got_status" = "$expected_status" ] || problems+=("status $got_status, not $expected_status")
    diff -u "$dir/expected" "$scratch/out" >"$scratch/diff" || problems+=("printed other entries: $(cat "$scratch/diff")")
    if [ "$expected_status" = 0 ]; then
        rm -rf "$scratch/parts" "$scratch/lists"
        mkdir -p "$scratch/parts" "$scratch/lists"
        if [ -d "$dir/sources.list.d" ]; then cp "$dir/sources.list.d"/* "$scratch/parts/"; fi
        cp "$scratch/out" "$scratch/parts/tolvenar-src.sources"
        apt=0
        apt-get -o Dir::Etc::sourcelist="$dir/sources.list" -o Dir::Etc::sourceparts="$scratch/parts" \
                -o Dir::State::Lists="$scratch/lists" indextargets --no-release-info \
                --format '$(CREATED_BY) $(REPO_URI) $(RELEASE)' >"$scratch/targets" 2>"$scratch/apt" || apt=$?
        [ "$apt" = 0 ] && ! grep -q '^E:' "$scratch/apt" || problems+=("apt refused them: $(cat "$scratch/apt")")
        ! grep -q 'tolvenar-src.sources' "$scratch/apt" || problems+=("apt warned: $(grep tolvenar-src "$scratch/apt")")
        grep -q '^Sources ' "$scratch/targets" || problems+=("apt reads no source index from them")
    fi
    if [ "${#problems[@]}" -eq 0 ]; then
        echo "PASS: $name ($what)"
    else
        echo "FAIL: $name ($what):"; printf '  %s\n' "${problems[@]}"; cat "$scratch/err"
        status=1
    fi
done
exit $status
