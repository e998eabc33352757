#!/usr/bin/env bash
# Compila Tolvan en modo release y lo arranca.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/instalar-dependencias.sh
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DTOLVAN_PRUEBAS=OFF
cmake --build build-release -j"$(nproc)"
exec ./build-release/tolvan
