#!/usr/bin/env bash
# Comprueba que todo el C++ del repositorio sigue el .clang-format (no cambia nada). Sin ningún archivo que
# comprobar (fuera del repositorio, o con los patrones rotos) falla: pasar sin mirar nada no es pasar.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -d '' archivos < <(git ls-files -z '*.cpp' '*.h')
if [ "${#archivos[@]}" -eq 0 ]; then
  echo "comprobar-formato: no hay ningún archivo .cpp ni .h que comprobar en $(pwd)" >&2
  exit 1
fi
printf '%s\0' "${archivos[@]}" | xargs -0 -r clang-format --dry-run -Werror
