#!/usr/bin/env bash
# Compila Tolvan en modo release y lo arranca.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/compilar-release.sh
exec ./build-release/tolvan
