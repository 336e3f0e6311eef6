#!/usr/bin/env bash
# Builds a fuzz harness with clang's libFuzzer, ASan and UBSan and runs it on
# its corpus (and its dictionary, tests/fuzz/NAME.dict, where there is one):
#   tests/fuzz/fuzz.sh template|conditiontext|connectionstring|numberformat|inifile|dialect [SECONDS]
# New inputs it finds are kept in a scratch folder; add the interesting ones to the corpus by hand.
# scripts/fuzz-smoke.sh runs every harness for a few seconds in CI.
set -euo pipefail
cd "$(dirname "$0")/../.."
name=${1:-template}
seconds=${2:-300}
out=$(mktemp -d /tmp/tallow-fuzz.XXXXXX)
case "$name" in
  template) sources=(src/print/gui/template.cpp src/print/pagesetup.cpp src/session/filewrite.cpp) ;;
  conditiontext) sources=(src/criteria/conditionrows.cpp src/criteria/controldecl.cpp src/session/sqltext.cpp src/controls/numberformat.cpp) ;;
  connectionstring) sources=(src/session/connectionstring.cpp) ;;
  numberformat) sources=(src/controls/numberformat.cpp) ;;
  inifile) sources=(src/session/inifile.cpp src/session/filewrite.cpp) ;;
  dialect) sources=(src/session/dialect.cpp src/session/sqltext.cpp) ;;
  *) echo "unknown harness $name" >&2; exit 2 ;;
esac
# Every harness links the result type's out-of-line part.
sources+=(src/session/result.cpp)
clang++ -std=c++20 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all -Isrc -Iinclude \
  "tests/fuzz/fuzz_$name.cpp" "${sources[@]}" $(pkg-config --cflags --libs Qt6Gui) -o "$out/fuzz_$name"
mkdir -p "$out/corpus"
dict=()
[ -f "tests/fuzz/$name.dict" ] && dict=(-dict="tests/fuzz/$name.dict")
ASAN_OPTIONS=detect_leaks=0 "$out/fuzz_$name" -max_total_time="$seconds" -max_len=65536 "${dict[@]}" \
  "$out/corpus" "tests/fuzz/corpus/$name"
echo "new inputs: $out/corpus"
