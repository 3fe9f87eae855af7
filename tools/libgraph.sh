#!/usr/bin/env bash
# Draws the dependency graph of the project's libraries (the CMake targets under src/, as CMake
# links them) into docs/pictures/libraries.png. A maintainer's tool: it needs graphviz's `dot`
# (Debian package graphviz), which neither the build nor CI installs.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
command -v dot > /dev/null || { echo "libgraph: dot is missing (apt-get install graphviz)" >&2; exit 1; }
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT

# Only the libraries of the layers: no programs, tools, test support or outside libraries.
cat > "$dir/CMakeGraphVizOptions.cmake" << 'EOF'
set(GRAPHVIZ_GRAPH_NAME "libraries")
set(GRAPHVIZ_EXECUTABLES FALSE)
set(GRAPHVIZ_EXTERNAL_LIBS FALSE)
set(GRAPHVIZ_INTERFACE_LIBS FALSE)
set(GRAPHVIZ_GENERATE_PER_TARGET FALSE)
set(GRAPHVIZ_GENERATE_DEPENDERS FALSE)
set(GRAPHVIZ_IGNORE_TARGETS "^test_support$" "^levelcheck$")
EOF
cmake -S "$root" -B "$dir" -G Ninja -DBW_BUILD_TESTS=OFF -DBW_BUILD_BENCHMARKS=OFF -DBW_BUILD_ASSETS=OFF \
  --graphviz="$dir/libraries.dot" > /dev/null

# CMake's legend explains shapes the picture does not use; the folder of each layer is added to
# its name.
sed -e '/^subgraph clusterLegend {/,/^}/d' \
    -e 's/^node \[/graph [ rankdir = TB, nodesep = 0.4, ranksep = 0.5 ];\nnode [ shape = box, style = "rounded,filled", fillcolor = "#fff4e0", fontname = "Helvetica",/' \
    -e 's/, shape = octagon//' \
    -e 's/label = "corvane"/label = "corvane\\nsrc\/cv"/' \
    -e 's/label = "vnk"/label = "vnk\\nsrc\/vnk"/' \
    -e 's/label = "game"/label = "game\\nsrc\/game"/' \
    -e 's/label = "app"/label = "app\\nsrc\/app"/' \
    -e 's/label = "engine"/label = "engine\\nsrc\/engine"/' \
    "$dir/libraries.dot" > "$dir/styled.dot"
mkdir -p "$root/docs/pictures"
dot -Tpng -Gdpi=110 "$dir/styled.dot" -o "$root/docs/pictures/libraries.png"
echo "libgraph: wrote docs/pictures/libraries.png"
