#!/usr/bin/env bash
# Compila la versión de pruebas (con AddressSanitizer y UndefinedBehaviorSanitizer) y pasa todas las pruebas sin pantalla.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/instalar-dependencias.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Debug -DTOLVAN_PRUEBAS=ON -DTOLVAN_SANEADORES=ON
cmake --build build -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=0
cd build
ctest --output-on-failure -j"$(nproc)"
