#!/usr/bin/env bash
# Starts the real program on damaged or unusual settings and lock files, the
# way a pupil's computer may hold them, changes the skin in 系统设置, exits
# with 是 and checks the exit code and what the settings file holds then.
#
# Usage: bad-settings-run.sh <lumadi binary> [screenshot folder]
# Needs an X server of 1024x768 (ctest starts one with xvfb-run), openbox,
# xdotool and imagemagick's import. Run as root, the program runs as
# "nobody", so unreadable and read-only files really are so.
set -uo pipefail

bin=$(readlink -f "$1")
shots=${2:-}
from=$(dirname "$bin")
work=$(mktemp -d)
openbox_pid=
cleanup() {
  [[ -n "$openbox_pid" ]] && kill "$openbox_pid" 2>/dev/null
  chmod -R u+rwX "$work" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
chmod 755 "$work"
[[ -n "$shots" ]] && mkdir -p "$shots"

as_user=()
if [[ $(id -u) -eq 0 ]] && id nobody >/dev/null 2>&1; then
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  if [[ -n "${XAUTHORITY:-}" ]]; then
    cp "$XAUTHORITY" "$work/xauth" && chmod 644 "$work/xauth"
    export XAUTHORITY=$work/xauth
  fi
fi

# A window manager, so the exit question and dialogs get the focus.
openbox >/dev/null 2>&1 &
openbox_pid=$!
sleep 1

failures=0
fail() { echo "FAIL [$case_name]: $*"; failures=$((failures + 1)); }
shot() { [[ -n "$shots" ]] && import -window root "$shots/$case_name-$1.png" 2>/dev/null; }
# Searches poll: xdotool ends with an X error (and --sync gives up) when a
# window it is looking at goes away mid-search, which Qt's short-lived
# helper windows do while the program starts.
# Waits up to $1 seconds for a visible window whose title matches $2.
await() {
  local deadline=$((SECONDS + $1))
  while true; do
    xdotool search --onlyvisible --name "$2" >/dev/null 2>&1 && return 0
    [[ $SECONDS -ge $deadline ]] && return 1
    sleep 0.25
  done
}

# Waits up to $1 seconds until no visible window's title matches $2: two
# searches in a row find none (one may have failed on an X error).
gone() {
  local i misses=0
  for ((i = 0; i < $1 * 4; i++)); do
    if xdotool search --onlyvisible --name "$2" >/dev/null 2>&1; then misses=0; else misses=$((misses + 1)); fi
    [[ $misses -ge 2 ]] && return 0
    sleep 0.25
  done
  return 1
}
# click_until <x> <y> <title>: clicks there until a window of that title
# shows (a busy machine may not have laid the window out at the first click).
click_until() {
  local try
  for try in 1 2 3; do
    xdotool mousemove "$1" "$2" click 1
    await 15 "$3" && return 0
  done
  return 1
}

# run_case <name> <notice: yes|no>; before it, setup_files writes the files
# into $app (the program's folder, where it keeps ParamConfig.ini) and $rt
# (XDG_RUNTIME_DIR, where the single-copy lock lives).
run_case() {
  case_name=$1
  local notice=$2
  local dir=$work/$case_name
  app=$dir/app
  rt=$dir/rt
  mkdir -p "$app" "$rt" "$dir/home"
  cp "$bin" "$app/lumadi"
  for entry in "$from"/*; do
    local name
    name=$(basename "$entry")
    case "$name" in lumadi|ParamConfig.ini|CMake*|*.ninja|*.cmake|src|tests|bench|fuzz|Testing) continue ;; esac
    ln -s "$entry" "$app/$name"
  done
  setup_files
  if [[ ${#as_user[@]} -gt 0 ]]; then
    # Everything set up belongs to the user, as on a pupil's computer; the
    # files keep their modes.
    chown -R -h nobody:nogroup "$dir"
    chmod 700 "$rt"
  fi
  local before_mode before_sum
  before_mode=$(stat -c %a "$app/ParamConfig.ini" 2>/dev/null)
  before_sum=$(sha256sum <"$app/ParamConfig.ini" 2>/dev/null)

  "${as_user[@]}" env HOME="$dir/home" XDG_RUNTIME_DIR="$rt" XDG_CONFIG_HOME="$dir/home/.config" \
    XDG_CACHE_HOME="$dir/home/.cache" "$app/lumadi" >"$dir/out.log" 2>&1 &
  local pid=$!
  if ! await 60 '^Lumadi$'; then
    fail "no window within 60 s"
    shot nowindow
    kill "$pid" 2>/dev/null
    wait "$pid"
    return
  fi
  sleep 3
  if [[ $notice == yes ]]; then
    if await 20 '^系统提示$'; then
      sleep 2
      shot notice
      xdotool key Return
      sleep 1
    else
      fail "no notice that settings cannot be saved"
    fi
  elif await 1 '^系统提示$'; then
    shot unexpected
    fail "a notice was shown"
    xdotool key Return
  fi

  # 系统设置: the skin one further down, then 确定.
  if click_until 99 14 '^系统设置'; then
    xdotool mousemove 512 286 click 5
    sleep 0.5
    shot settings
    xdotool mousemove 557 563 click 1
    gone 10 '^系统设置' || fail "确定 did not close the settings dialog"
  else
    fail "the settings dialog did not open"
  fi
  # 退出, 是.
  if click_until 150 14 '^系统提示$'; then
    shot exit
    xdotool key y
  else
    fail "no exit question"
  fi
  local waited=0
  while kill -0 "$pid" 2>/dev/null && [[ $waited -lt 30 ]]; do sleep 1; waited=$((waited + 1)); done
  if kill -0 "$pid" 2>/dev/null; then
    fail "still running 30 s after 是"
    shot stuck
    kill -9 "$pid"
  fi
  wait "$pid"
  local rc=$?
  [[ $rc -eq 0 ]] || fail "exit code $rc"

  local after_mode after_sum
  after_mode=$(stat -c %a "$app/ParamConfig.ini" 2>/dev/null)
  after_sum=$(sha256sum <"$app/ParamConfig.ini" 2>/dev/null)
  [[ "$before_mode" == "$after_mode" ]] || fail "mode changed from $before_mode to $after_mode"
  if [[ $notice == yes && "$before_sum" != "$after_sum" ]]; then fail "a file it could not use was replaced"; fi
  echo "case $case_name: exit $rc, settings file $(stat -c '%a %s bytes' "$app/ParamConfig.ini")"
  check_files
}

ini() { chmod u+r "$app/ParamConfig.ini" 2>/dev/null; cat "$app/ParamConfig.ini"; }
# expect_line <line> ...: each line is in the settings file, whole.
expect_line() {
  local l
  for l in "$@"; do
    ini | tr -d '\r' | grep -xF -- "$l" >/dev/null || fail "settings file lacks '$l'"
  done
}
# expect_once <line>: the line is in the file exactly once.
expect_once() { [[ $(ini | tr -d '\r' | grep -cxF -- "$1") -eq 1 ]] || fail "'$1' is not in the file exactly once"; }

# 1. A file that starts with a blank line (the save used to abort).
setup_files() { printf '\n' >"$app/ParamConfig.ini"; }
check_files() { expect_line '[SystemSet]' 'PiFuStyle=5'; }
run_case blank-line no

setup_files() { printf '\r\n[Language]\r\nLangID=2052\r\n[SystemSet]\r\nPiFuStyle=2\r\n' >"$app/ParamConfig.ini"; }
check_files() { expect_line '[Language]' 'LangID=2052' 'PiFuStyle=3'; }
run_case crlf-blank-line no

setup_files() { printf '\xef\xbb\xbf\n[Language]\nLangID=2052\n[Keep]\nA=1\n' >"$app/ParamConfig.ini"; }
check_files() { expect_line 'LangID=2052' '[Keep]' 'A=1' 'PiFuStyle=5'; }
run_case bom-blank-line no

# 2. Files that cannot be read or may not be written are kept as they are.
setup_files() {
  printf '[Language]\nLangID=2052\n[Keep]\nA=1\n' >"$app/ParamConfig.ini"
  chmod 000 "$app/ParamConfig.ini"
}
check_files() { expect_line '[Keep]' 'A=1'; }
run_case unreadable yes

setup_files() {
  printf '[Language]\nLangID=2052\n[Keep]\nA=1\n[SystemSet]\nPiFuStyle=2\n' >"$app/ParamConfig.ini"
  chmod 444 "$app/ParamConfig.ini"
}
check_files() { expect_line '[Keep]' 'A=1' 'PiFuStyle=2'; }
run_case read-only yes

setup_files() {
  {
    printf '[Language]\nLangID=2052\n[Keep]\nA=1\n'
    head -c 17000000 /dev/zero | tr '\0' ';'
    printf '\n'
  } >"$app/ParamConfig.ini"
}
check_files() { expect_line '[Keep]' 'A=1'; }
run_case oversized yes

# 3. Whatever a crash left where the lock belongs, the program starts.
normal_settings() { printf '[Language]\nLangID=2052\n[Keep]\nA=1\n[SystemSet]\nPiFuStyle=2\n' >"$app/ParamConfig.ini"; }
check_files() { expect_line '[Keep]' 'A=1' 'PiFuStyle=3'; }
setup_files() { normal_settings; : >"$rt/REZURAZEVED_ODO.lock"; }
run_case empty-lock no
setup_files() { normal_settings; head -c 64 /dev/urandom >"$rt/REZURAZEVED_ODO.lock"; }
run_case damaged-lock no
setup_files() { normal_settings; mkdir -p "$rt/REZURAZEVED_ODO.lock/inside"; }
run_case lock-folder no

# 7. A header without a name keeps its keys to itself.
setup_files() { printf '[Language]\nLangID=2052\n[Keep]\nA=1\n[]\nA=2\n' >"$app/ParamConfig.ini"; }
check_files() {
  expect_line '[Keep]' 'A=1' '[]' 'A=2' 'PiFuStyle=5'
  expect_once 'A=1'
  ini | tr -d '\r' | grep -A1 -xF '[Keep]' | grep -xF 'A=1' >/dev/null || fail "[Keep] no longer starts with A=1"
}
run_case nameless-header no

if [[ $failures -gt 0 ]]; then
  echo "bad-settings-run: $failures failure(s)"
  exit 1
fi
echo "bad-settings-run: every case started, saved or kept its file, and exited 0"
