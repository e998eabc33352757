#!/usr/bin/env bash
# Corre el conductor con un límite de tamaño de archivo y, ya arrancado y esperando su guion, mira en /proc cómo
# trata SIGXFSZ: ha de ignorarla, para que pasar el límite haga fallar la escritura en vez de matar el programa.
# Después le da el guion por una tubería y sale con su código.
#   con-limite.sh PRLIMIT BYTES CONDUCTOR [ARGUMENTOS...] GUION
set -euo pipefail
prlimit=$1
limite=$2
shift 2
guion=${*: -1}
carpeta=$(mktemp -d)
trap 'rm -rf "$carpeta"' EXIT
tuberia="$carpeta/$(basename "$guion")"
mkfifo "$tuberia"
# Abierta también para leer, abrirla no espera a nadie; el conductor lee hasta que se cierra aquí.
exec 3<> "$tuberia"
"$prlimit" --fsize="$limite" -- "${@:1:$#-1}" "$tuberia" 3>&- &
conductor=$!
# El conductor abre su guion después de arrancar como el programa.
until [ "$(readlink "/proc/$conductor/fd/"* 2> /dev/null | grep -cxF "$tuberia")" -gt 0 ]; do
  kill -0 "$conductor" 2> /dev/null || break
  sleep 0.05
done
ignoradas=$(sed -n 's/^SigIgn:\s*//p' "/proc/$conductor/status" 2> /dev/null || true)
if [ -z "$ignoradas" ] || (((16#$ignoradas >> ($(kill -l XFSZ) - 1) & 1) == 0)); then
  echo "El conductor, arrancado y esperando su guion, no ignora SIGXFSZ (SigIgn: ${ignoradas:-sin proceso})."
  kill "$conductor" 2> /dev/null || true
  exit 125
fi
cat "$guion" >&3
exec 3>&-
wait "$conductor"
