#!/usr/bin/env bash
# Corre una prueba en una pantalla Xvfb propia, sin gestor de ventanas (tools/pantalla-propia.sh).
set -uo pipefail
source "$(dirname "$0")/../../tools/pantalla-propia.sh"
"$@"
