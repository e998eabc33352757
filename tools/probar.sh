#!/usr/bin/env bash
# Compila la versión de pruebas (avisos como errores, con AddressSanitizer, LeakSanitizer y
# UndefinedBehaviorSanitizer) y pasa todas las pruebas sin pantalla, con una casa, una carpeta temporal y una de
# ejecución recién hechas que al acabar han de seguir vacías (tools/en-carpetas-nuevas.sh). Acaba con la lista de las
# que no pudieron correr, cada una con su motivo, y sale con el código de ctest; si algo quedó en esas carpetas, lo
# lista y sale con 1 (o con el de ctest, si ya falló).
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
bash ../tools/en-carpetas-nuevas.sh ctest --output-on-failure -j"$(nproc)" --output-junit Testing/resultados.xml ||
  codigo=$?
echo
bash ../tools/listar-saltadas.sh || true
exit "$codigo"
