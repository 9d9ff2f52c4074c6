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

# Large inputs first, each run once: reading time must grow with the file, not faster. A
# reader that walks the root's attributes or namespace declarations again for every child
# takes minutes over these and fails on the time limit. (The fuzzer's own inputs stay
# small, so it would not find this.)
large="build-fuzz/large"
rm -rf "$large"
mkdir -p "$large"
repeat() { awk -v n="$1" -v text="$2" 'BEGIN { for (i = 1; i <= n; i++) printf text, i }'; }
n=60000
{
  printf '<ORVIK-Construction'
  repeat "$n" ' a%d="x"'
  printf ' xmlns="urn:orvik">'
  repeat "$n" '<Header xmlns="urn:other"/>'
  printf '<Model><Absorber>1</Absorber></Model></ORVIK-Construction>\n'
} >"$large/root_attributes.abs"
{
  printf '<ORVIK-Construction xmlns="urn:orvik"'
  repeat "$n" ' xmlns:p%d="urn:other"'
  printf '>'
  repeat "$n" '<p%d:Model/>'
  printf '<Model><Absorber>1</Absorber></Model></ORVIK-Construction>\n'
} >"$large/foreign_namespaces.abs"
{
  printf '<ORVIK-Construction><Header><JobInfo><Notes>'
  repeat 200000 'line %d of the notes&#13;\n'
  printf '</Notes></JobInfo></Header></ORVIK-Construction>\n'
} >"$large/notes_lines.abs"
./build-fuzz/fuzz/fuzz_job_file -timeout=10 -rss_limit_mb=2048 -artifact_prefix=build-fuzz/ \
  "$large"/*.abs

work="build-fuzz/corpus"
mkdir -p "$work"
cp -n fuzz/corpus/* "$work"/ 2>/dev/null || true
./build-fuzz/fuzz/fuzz_job_file -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 \
  -artifact_prefix=build-fuzz/ -print_final_stats=1 "$work" fuzz/corpus
