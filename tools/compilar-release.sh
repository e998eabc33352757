#!/usr/bin/env bash
# Compila Tolvan en modo release en build-release/ (sin arrancarlo), con los avisos como errores. Es la compilación
# que arranca tools/ejecutar.sh y la que prueba .ci/run: las dos la piden aquí, con las mismas opciones, y una no
# vuelve a compilar lo que dejó la otra.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/instalar-dependencias.sh
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DTOLVAN_PRUEBAS=OFF -DTOLVAN_AVISOS_SON_ERRORES=ON
cmake --build build-release -j"$(nproc)"
