#!/usr/bin/env bash
# Compila Tolvan en modo release en build-release/ (sin arrancarlo). Los argumentos van a cmake.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/instalar-dependencias.sh
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DTOLVAN_PRUEBAS=OFF "$@"
cmake --build build-release -j"$(nproc)"
