#!/usr/bin/env bash
# Comprueba que todo el C++ del repositorio sigue el .clang-format (no cambia nada).
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror
