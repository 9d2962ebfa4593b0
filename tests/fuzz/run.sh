#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build/fuzz and runs each for SECONDS seconds
# (default 20) from the seed corpus in tests/fuzz/corpus/<target>. New inputs go to
# build/fuzz/corpus, crashing inputs to build/fuzz/artifacts. Prints the executions per target
# and exits non-zero when any target finds a fault.
set -euo pipefail
cd "$(dirname "$0")/../.."

seconds=${1:-20}
build_dir=build/fuzz
jobs=${FUZZ_BUILD_JOBS:-2}

CC=clang CXX=clang++ cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DGLOSSARY_FUZZ=ON -DGLOSSARY_BUILD_TESTS=OFF -DGLOSSARY_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build_dir" --target fuzz_targets -j "$jobs"

targets=(fuzz_base64_bytes fuzz_base64_utf16 fuzz_decrypt_string fuzz_text_routines
    fuzz_settings_json fuzz_glossary_tsv fuzz_glossary_import)
mkdir -p "$build_dir/artifacts"
failed=0
summary=()
for target in "${targets[@]}"; do
    corpus="$build_dir/corpus/$target"
    mkdir -p "$corpus"
    log="$build_dir/$target.log"
    status=0
    # Sanitizer findings abort at once; leaks are checked at the end of each input.
    ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:abort_on_error=1 \
    UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
        "$build_dir/tests/fuzz/$target" -max_total_time="$seconds" -timeout=10 \
        -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$build_dir/artifacts/$target-" \
        "$corpus" "tests/fuzz/corpus/$target" >"$log" 2>&1 || status=$?
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    if ((status != 0)); then
        failed=1
        summary+=("$(printf '%-22s FAILED (exit %d), see %s' "$target" "$status" "$log")")
        tail -n 30 "$log" >&2
    else
        summary+=("$(printf '%-22s %10s executions in %ss' "$target" "${runs:-?}" "$seconds")")
    fi
done
printf '%s\n' "fuzzing summary:" "${summary[@]/#/  }"
exit "$failed"
