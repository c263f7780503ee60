#!/usr/bin/env bash
# Installs what the build needs, builds the terminal and starts it with the
# built-in simulated provider.
set -euo pipefail
source "$(dirname "$0")/scripts/setup.sh"
valmoro_install_packages
valmoro_build
exec "$VALMORO_BUILD/bin/valmoro4" "$@"
