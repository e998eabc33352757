#!/usr/bin/env bash
# Las pruebas desde un clon cuya ruta lleva espacio y apóstrofo: copia las fuentes a «…/mis proyectos/la copia
# d'Ana», configura como tools/probar.sh (saneadores y avisos como errores) y compila y pasa sólo dos ejecutables de
# prueba pequeños que ponen las opciones de los saneadores (con la lista de fugas por su ruta) y cuyas entradas
# registra ctest por suites.
set -euo pipefail
cd "$(dirname "$0")/.."
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
clon="$T/mis proyectos/la copia d'Ana"
mkdir -p "$clon"
tar --exclude=./.git --exclude='./build*' -cf - . | tar -xf - -C "$clon"
cmake -S "$clon" -B "$clon/build" -DCMAKE_BUILD_TYPE=Debug -DTOLVAN_PRUEBAS=ON -DTOLVAN_SANEADORES=ON \
      -DTOLVAN_AVISOS_SON_ERRORES=ON > /dev/null
cmake --build "$clon/build" -j"$(nproc)" --target prueba_salida_saltada pruebas_motor > /dev/null
unset ASAN_OPTIONS LSAN_OPTIONS
cd "$clon/build"
ctest -R '^(salida_pruebas|pruebas_motor)\.' --no-tests=error --output-on-failure -j"$(nproc)"
