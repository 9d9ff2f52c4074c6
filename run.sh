#!/usr/bin/env bash
# Builds Orvik (installing what the build needs on a fresh Debian machine) and starts it.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build

exec ./build/cli/orvik-calc "$@"
