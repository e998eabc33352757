#!/usr/bin/env bash
# Compila la versión de pruebas (avisos como errores, con AddressSanitizer, LeakSanitizer y
# UndefinedBehaviorSanitizer) y pasa todas las pruebas sin pantalla. Acaba con la lista de las que no pudieron correr,
# cada una con su motivo, y sale con el código de ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/instalar-dependencias.sh pruebas
cmake -S . -B build -DCMAKE_BUILD_TYPE=Debug -DTOLVAN_PRUEBAS=ON -DTOLVAN_SANEADORES=ON -DTOLVAN_AVISOS_SON_ERRORES=ON
cmake --build build -j"$(nproc)"
# Las opciones de los saneadores (fugas incluidas) las pone cada prueba de ctest.
unset ASAN_OPTIONS LSAN_OPTIONS
cd build
# Lo que no pudo correr sale como saltado; el informe JUnit guarda su motivo, que ctest no dice.
codigo=0
ctest --output-on-failure -j"$(nproc)" --output-junit Testing/resultados.xml || codigo=$?
echo
bash ../tools/listar-saltadas.sh || true
exit "$codigo"
