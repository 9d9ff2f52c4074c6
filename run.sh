#!/usr/bin/env bash
# Builds Orvik (installing what the build needs on a fresh Debian machine) and starts the
# desktop program. Without a display it runs the command-line tool on the default
# construction instead.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "run.sh: no display here, so orvik-calc computes the default construction instead." >&2
  exec ./build/cli/orvik-calc "$@"
fi
exec ./build/app/orvik
