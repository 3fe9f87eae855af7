#!/usr/bin/env bash
# Formats every C++ file of the project (src, tests, tools, bench, fuzz; not the test data under
# tests/data) with clang-format 14 and the style in .clang-format.
#   tools/format.sh           rewrites the files in place
#   tools/format.sh --check   changes nothing; names each file that differs and fails if any does
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
check=0
case "${1:-}" in
  "") ;;
  --check) check=1 ;;
  *) echo "usage: tools/format.sh [--check]" >&2; exit 2 ;;
esac
# Another major version of clang-format lays some lines out differently: the check pins this one.
format=clang-format-14
if ! command -v "$format" >/dev/null; then
  echo "format: $format is missing (tools/setup.sh installs it)" >&2
  exit 2
fi
mapfile -d '' files < <(find src tests tools bench fuzz -path tests/data -prune -o -type f \
  \( -name '*.h' -o -name '*.hh' -o -name '*.hpp' -o -name '*.inl' -o -name '*.cpp' -o -name '*.cc' -o -name '*.cxx' \) \
  -print0 | sort -z)
if [ "$check" -eq 0 ]; then
  printf '%s\0' "${files[@]}" | xargs -0 -n 20 -P "$(nproc)" "$format" -i --style=file
  exit 0
fi
# The files whose formatted text differs from what they hold, checked a few at a time in parallel.
mapfile -t differ < <(printf '%s\0' "${files[@]}" | xargs -0 -n 20 -P "$(nproc)" \
  sh -c 'for f; do "$0" --style=file "$f" | cmp -s - "$f" || echo "$f"; done' "$format" | sort)
for f in "${differ[@]}"; do
  echo "format: $f differs from .clang-format's layout (tools/format.sh rewrites it)"
done
differ=${#differ[@]}
if [ "$differ" -gt 0 ]; then
  echo "format: $differ of ${#files[@]} files differ" >&2
  exit 1
fi
echo "format: all ${#files[@]} files keep the layout"
