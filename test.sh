#!/usr/bin/env bash
# Builds Orvik and runs every test (installing what the build needs on a fresh Debian
# machine). With clang present, the job-file reader is also fuzzed for about 20 seconds.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh

werror=OFF
[ "${ORVIK_WERROR:-0}" = 1 ] && werror=ON
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVIK_WERROR="$werror"
cmake --build build
ctest --test-dir build --output-on-failure -j"$(nproc)"

./scripts/fuzz.sh 20
