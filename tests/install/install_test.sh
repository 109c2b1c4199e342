#!/usr/bin/env bash
# The installed program: installs the build into an empty temporary prefix,
# starts the installed lumadi there with a fresh HOME on the offscreen
# platform, and checks that it shows its texts from share/lumadi and writes
# its settings to the fresh HOME's .config/Lumadi, never into the prefix.
# Then the desktop entry and the AppStream file go through their validators.
# Usage: install_test.sh <build dir> <probe plugin dir> <desktop-file id>
set -euo pipefail
build=$1 plugins=$2 id=$3
export LC_ALL=C.UTF-8

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log"; fail "cmake --install"; }

# The layout: program, helper program, read-only files, desktop files, icons.
expected=(bin/lumadi libexec/lumadi/calc
  share/lumadi/ParamConfig.ini share/lumadi/Language/2052/Language.ini share/lumadi/Voice/Right.mp3
  share/applications/$id.desktop share/metainfo/$id.metainfo.xml
  share/icons/hicolor/scalable/apps/$id.svg)
for size in 16 22 24 32 48 64 128 256; do expected+=("share/icons/hicolor/${size}x${size}/apps/$id.png"); done
for f in "${expected[@]}"; do [[ -s "$prefix/$f" ]] || fail "$f is not installed"; done
[[ -x "$prefix/bin/lumadi" && -x "$prefix/libexec/lumadi/calc" ]] || fail "programs are not executable"
[[ ! -e "$prefix/share/lumadi/books" ]] || fail "book sources are installed"
outside=$(find "$prefix" -mindepth 1 -maxdepth 1 ! -name bin ! -name libexec ! -name share)
[[ -z "$outside" ]] || fail "installed outside bin, libexec and share: $outside"

# Start the installed copy with nothing of this user's: a fresh HOME, its own
# runtime folder (so a running Lumadi elsewhere does not make it exit).
mkdir -p "$work/home" "$work/run"
chmod 700 "$work/run"
find "$prefix" | sort >"$work/before"
env -i PATH=/usr/bin:/bin HOME="$work/home" XDG_RUNTIME_DIR="$work/run" LC_ALL=C.UTF-8 \
  QT_QPA_PLATFORM=offscreen QT_QPA_FONTDIR=/usr/share/fonts \
  QT_PLUGIN_PATH="$plugins" QT_QPA_GENERIC_PLUGINS=lumadiprobe LUMADI_PROBE_OPEN="小学二年级上/长度单位换算" \
  timeout 120 "$prefix/bin/lumadi" >"$work/shown" 2>"$work/stderr" ||
  { cat "$work/stderr"; fail "the installed program did not start and end cleanly"; }
grep -q "^title" "$work/shown" || { cat "$work/stderr"; fail "the main window never showed"; }

# Texts: Chinese captions, no placeholder for a missing text anywhere in the
# window, and the length-units page names its units as the language file in
# share/lumadi does (the only language file the installed copy can reach).
if grep -n "Lang Not Found!" "$work/shown"; then fail "texts missing from the language file"; fi
grep -qP '^caption\t.*\p{Han}' "$work/shown" || fail "no Chinese ribbon caption"
grep -qP '^tab\t.*\p{Han}' "$work/shown" || fail "no Chinese ribbon tab"
grep -q '^opened' "$work/shown" || fail "the length-units page could not be opened"
units=$(sed -n '/^\[XiaoXue02\]/,/^\[/{s/^\(LiMi\|FenMi\|Mi\)=//p}' "$prefix/share/lumadi/Language/2052/Language.ini")
[[ -n "$units" ]] || fail "the installed language file names no length units"
grep -qxF -f <(sed 's/^/label\t/' <<<"$units") "$work/shown" || fail "the page shows no unit name from the language file"

# The window class and desktop id the menu entry matches.
grep -qx "class	$(sed -n 's/^StartupWMClass=//p' "$prefix/share/applications/$id.desktop")" "$work/shown" ||
  fail "StartupWMClass is not the window's class"
grep -qx "desktop	$id" "$work/shown" || fail "the program's desktop-file name is not $id"
grep -qx "Exec=lumadi" "$prefix/share/applications/$id.desktop" || fail "the menu entry does not start lumadi"

# Settings: written to the fresh HOME, nothing into the prefix.
[[ -s "$work/home/.config/Lumadi/ParamConfig.ini" ]] || fail "no settings in \$HOME/.config/Lumadi"
find "$prefix" | sort >"$work/after"
diff "$work/before" "$work/after" || fail "the installed program wrote into its prefix"

desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"
echo "installed tree runs: $(wc -l <"$work/before") entries, settings in \$HOME/.config/Lumadi"
