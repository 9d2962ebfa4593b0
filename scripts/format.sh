#!/usr/bin/env bash
# Formats every C++ source of the project in place with the repository's .clang-format.
# Pass --check to only report files that would change (exit 1 if any).
set -euo pipefail
cd "$(dirname "$0")/.."
mode=(-i)
[[ "${1:-}" == "--check" ]] && mode=(--dry-run -Werror)
git ls-files '*.cpp' '*.h' | xargs -r clang-format "${mode[@]}"
