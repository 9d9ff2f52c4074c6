#!/usr/bin/env bash
# Fuzzes the job-file reader (and the calculation of what it reads) with libFuzzer for the
# given number of seconds, starting from the seed corpus. A crash, a hang or a leak fails.
# Skipped, with a note, when clang's libFuzzer is not available.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-20}"

if ! command -v clang++ >/dev/null; then
  echo "fuzz: clang++ not found, skipping the fuzzing run"
  exit 0
fi
probe=$(mktemp -d)
trap 'rm -rf "$probe"' EXIT
echo 'extern "C" int LLVMFuzzerTestOneInput(const char*, unsigned long) { return 0; }' \
  > "$probe/probe.cpp"
if ! clang++ -fsanitize=fuzzer "$probe/probe.cpp" -o "$probe/probe" 2>/dev/null; then
  echo "fuzz: clang++ cannot link libFuzzer here, skipping the fuzzing run"
  exit 0
fi

CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DORVIK_BUILD_FUZZ=ON -DORVIK_BUILD_TESTS=OFF -DORVIK_BUILD_BENCH=OFF -DORVIK_BUILD_GUI=OFF >/dev/null
cmake --build build-fuzz --target fuzz_job_file
work="build-fuzz/corpus"
mkdir -p "$work"
cp -n fuzz/corpus/* "$work"/ 2>/dev/null || true
./build-fuzz/fuzz/fuzz_job_file -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 \
  -artifact_prefix=build-fuzz/ -print_final_stats=1 "$work" fuzz/corpus
