#!/usr/bin/env bash
# Installs what the build needs, builds the terminal and starts it with the
# built-in simulated provider; registers it with the desktop (menu entry,
# ".v4s" files) for the user.
set -euo pipefail
source "$(dirname "$0")/scripts/setup.sh"
valmoro_install_packages
valmoro_build
valmoro_register_desktop_entry
exec "$VALMORO_BUILD/bin/valmoro4" "$@"
