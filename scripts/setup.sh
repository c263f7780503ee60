#!/usr/bin/env bash
# Installs the Debian packages the build needs (only those missing) and
# configures and builds the program. Sourced by run.sh and test.sh.
set -euo pipefail

VALMORO_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
VALMORO_BUILD="${VALMORO_BUILD:-$VALMORO_ROOT/build}"

valmoro_packages=(
  build-essential cmake ninja-build ccache pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev libpugixml-dev libsodium-dev libcurl4-openssl-dev libssl-dev libcanberra-dev libasound2-dev libfontconfig-dev libpng-dev
  fonts-liberation2 fonts-dejavu-core qt6-translations-l10n
  desktop-file-utils xdg-utils
  xvfb openbox x11-utils
  clang libclang-rt-14-dev
)

valmoro_install_packages() {
  local missing=()
  for p in "${valmoro_packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

valmoro_configure() {
  if [ ! -f "$VALMORO_BUILD/build.ninja" ]; then
    cmake -S "$VALMORO_ROOT" -B "$VALMORO_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
  fi
}

# The program alone (target "program"): what ./run.sh needs before the
# window opens. The tests and benchmarks are built by ./test.sh.
valmoro_build() {
  valmoro_configure
  cmake --build "$VALMORO_BUILD" --target program
}

# Registers the built program with the user's desktop (menu entry, icon and
# the ".v4s" MIME type), so that a file manager opens desktop files in it
# without `cmake --install`.
valmoro_register_desktop_entry() {
  local data="${XDG_DATA_HOME:-$HOME/.local/share}"
  local share="$VALMORO_BUILD/share"
  [ -f "$share/applications/valmoro4.desktop" ] || return 0
  mkdir -p "$data/applications" "$data/mime/packages" "$data/icons/hicolor/256x256/apps"
  cp "$share/applications/valmoro4.desktop" "$data/applications/"
  cp "$share/mime/packages/valmoro4.xml" "$data/mime/packages/"
  cp "$share/icons/hicolor/256x256/apps/valmoro4.png" "$data/icons/hicolor/256x256/apps/"
  if command -v update-mime-database >/dev/null; then update-mime-database "$data/mime" || true; fi
  if command -v update-desktop-database >/dev/null; then update-desktop-database "$data/applications" || true; fi
}

# valmoro_stage <name> <command>...: runs the command and prints how long it
# took, so that a slow stage of a run shows at once.
valmoro_stage_times=()
valmoro_stage() {
  local name="$1" start="$SECONDS"
  shift
  "$@"
  valmoro_stage_times+=("$(printf '%-10s %5d s' "$name" "$((SECONDS - start))")")
  echo "== stage $name: $((SECONDS - start)) s"
}

valmoro_print_stage_times() {
  echo "== stage times"
  printf '   %s\n' "${valmoro_stage_times[@]}"
}
