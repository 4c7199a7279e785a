# Sourced by the screenshot scripts: the project's root, its build folder ($PARVEX_BUILD_DIR,
# else build/), and building what a screenshot needs.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${PARVEX_BUILD_DIR:-$root/build}

# Configures the build folder when it has never been configured, then builds the given targets.
build_targets() {
  if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  fi
  cmake --build "$build" --target "$@" >/dev/null || { echo "Building $* failed." >&2; exit 1; }
}

# Runs a program on a virtual X server of the given size (WIDTHxHEIGHT): the offscreen platform
# would not show what a display shows.
on_virtual_display() {
  local size=$1
  shift
  QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 ${size}x24" "$@"
}

# Splits a screenshot script's arguments, in any order, into the picture's file (or folder) and
# the demo's options. The first argument lists the options that take a value ("--language HUN";
# "--language=HUN" works for any option). Sets `out` (empty when none was given) and the array
# `demo_options`.
split_shot_args() {
  local with_value=" $1 "
  shift
  out=""
  demo_options=()
  while [ $# -gt 0 ]; do
    case $1 in
      --*=*) demo_options+=("$1") ;;
      -*)
        demo_options+=("$1")
        if [[ $with_value == *" $1 "* ]]; then
          [ $# -gt 1 ] || { echo "$1 needs a value." >&2; exit 2; }
          demo_options+=("$2")
          shift
        fi
        ;;
      *)
        [ -z "$out" ] || { echo "Two places for the picture given: $out and $1." >&2; exit 2; }
        out=$1
        ;;
    esac
    shift
  done
}
