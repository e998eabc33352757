#!/usr/bin/env bash
# El consejo que da tools/instalar-dependencias.sh a quien no es root y no tiene sudo o sudo no le deja, pegado tal
# como sale, instala lo que nombra. El guion se copia a una carpeta con espacio y comilla y corre con dobles de id,
# dpkg-query, locale, apt-get, sudo (el de Debian a quien no está en sudoers) y su (el de Debian: «su -c» deja el PATH
# de la persona, sin sbin; «su - -c», el de root); la persona tiene delante en su PATH un apt-get y un sed suyos, que
# root no ha de usar. apt-get, como dpkg, pide ldconfig en el PATH. En un espacio de montajes propio, /usr/sbin es
# una carpeta con los dobles de locale-gen y ldconfig, y /etc una capa que se puede escribir sobre la de verdad. Sin
# root ni esos montajes, sale saltada ($SALIDA_SALTADA).
#   comprobar-consejo.sh CARPETA_DE_LAS_FUENTES
set -uo pipefail
fuentes=$(cd "$1" && pwd)

if [ -z "${CONSEJO_EN_ESPACIO_PROPIO:-}" ]; then
  motivo=""
  [ "$(id -u)" -eq 0 ] || motivo="montar los dobles de /usr/sbin pide root"
  [ -n "$motivo" ] || [ -f /etc/locale.gen ] || motivo="no está /etc/locale.gen (paquete locales)"
  [ -n "$motivo" ] || unshare -m true 2> /dev/null || motivo="unshare -m no puede crear un espacio de montajes"
  [ -n "$motivo" ] || unshare -m bash -c 'd=$(mktemp -d) && mkdir "$d/a" "$d/t" &&
    mount -t overlay overlay -o "lowerdir=/etc,upperdir=$d/a,workdir=$d/t" /etc; e=$?; rm -rf "$d"; exit $e' ||
    motivo="no se puede montar una capa overlay sobre /etc"
  if [ -n "$motivo" ]; then
    echo "[ SALTADA  ] $motivo"
    exit "$SALIDA_SALTADA"
  fi
  exec env CONSEJO_EN_ESPACIO_PROPIO=1 unshare -m --propagation private bash "$0" "$@"
fi

T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
fallos=0
fallo() {
  echo "FALLO ($caso): $1"
  fallos=$((fallos + 1))
}

clon="$T/mis proyectos/la copia d'Ana"
mkdir -p "$clon/tools" "$T/usuario" "$T/sbin" "$T/otra carpeta" "$T/etc" "$T/etc-trabajo"
cp "$fuentes/tools/instalar-dependencias.sh" "$clon/tools/"
ESTADO="$T/estado"
: > "$ESTADO"
mount -t overlay overlay -o "lowerdir=/etc,upperdir=$T/etc,workdir=$T/etc-trabajo" /etc
sed -i 's/^ *es_ES.UTF-8 UTF-8/# es_ES.UTF-8 UTF-8/' /etc/locale.gen
mount --bind "$T/sbin" /usr/sbin

# Lo real que usa el guion, sin sudo ni nada de sbin: son las carpetas del sistema. La persona tiene delante las suyas
# (~/.local/bin), con un apt-get y un sed que no son los del sistema.
casa="$T/casa de Ana"
mkdir -p "$casa/.local/bin" "$T/con sudo" "$T/raiz"
for h in bash grep sed tee dirname env cat; do ln -s "$(command -v "$h")" "$T/usuario/$h"; done
doble() {
  printf '#!%s\n%s\n' "$(command -v bash)" "$2" > "$1"
  chmod +x "$1"
}
doble "$T/usuario/id" 'echo "${ID_FALSO:-1000}"'
doble "$T/usuario/dpkg-query" '
p=${!#}
[ "$p" != fonts-comic-neue ] || grep -qx "paquete $p" "$ESTADO" || exit 1
printf "install ok installed"'
doble "$T/usuario/locale" 'printf "C\nC.utf8\nPOSIX\n"; grep -qx locale "$ESTADO" && echo es_ES.utf8; true'
doble "$T/usuario/apt-get" '
[ "${ID_FALSO:-1000}" = 0 ] || { echo "apt-get: hay que ser root" >&2; exit 100; }
command -v ldconfig > /dev/null || { echo "dpkg: warning: '\''ldconfig'\'' not found in PATH or not executable" >&2; exit 100; }
[ "$1" = update ] && exit 0
for a in "$@"; do case $a in -*|install) ;; *) echo "paquete $a" >> "$ESTADO" ;; esac; done'
# El su de Debian: con «-», root entra con su PATH y en su carpeta; sin él, se queda con el PATH de la persona.
doble "$T/usuario/su" "
login=0
orden=
while [ \$# -gt 0 ]; do
  case \$1 in
    -|-l|--login) login=1 ;;
    -c) orden=\$2; shift ;;
    *) echo \"su: el doble no admite \$1\" >&2; exit 1 ;;
  esac
  shift
done
[ -n \"\$orden\" ] || { echo 'su: el doble sólo admite -c' >&2; exit 1; }
if [ \$login = 1 ]; then
  cd $(printf %q "$T/raiz") && exec env -i PATH=$(printf %q "/usr/sbin:$T/usuario") HOME=$(printf %q "$T/raiz") \\
    ID_FALSO=0 ESTADO=\"\$ESTADO\" bash -c \"\$orden\"
fi
ID_FALSO=0 HOME=/root exec bash -c \"\$orden\""
# El sudo de Debian a quien no está en sudoers: pide la contraseña, la rechaza y sale con 1.
doble "$T/con sudo/sudo" '
echo "sudo $*" >> "$ESTADO"
echo "[sudo] contraseña para ana: " >&2
echo "ana no está en el archivo sudoers. Se informará de este incidente." >&2
exit 1'
for h in apt-get sed; do doble "$casa/.local/bin/$h" "echo '$h de la persona' >> \"\$ESTADO\"; exit 1"; done
doble "$T/sbin/locale-gen" 'grep -qx "es_ES.UTF-8 UTF-8" /etc/locale.gen && echo locale >> "$ESTADO"'
doble "$T/sbin/ldconfig" 'true'

# Cada caso: nombre | carpetas del PATH de la persona delante de las del sistema | primera línea del consejo.
CASOS=(
  "sin sudo|$casa/.local/bin|instalar-dependencias: instalar lo que falta pide ser root, y no lo eres ni hay sudo."
  "sudo que no deja|$casa/.local/bin:$T/con sudo|instalar-dependencias: instalar lo que falta pide ser root, y sudo no te deja."
)
for fila in "${CASOS[@]}"; do
  IFS='|' read -r caso delante cabecera <<< "$fila"
  : > "$ESTADO"
  sed -i 's/^ *es_ES.UTF-8 UTF-8/# es_ES.UTF-8 UTF-8/' /etc/locale.gen
  como_usuario() {
    (cd "$T/otra carpeta" && env -i PATH="$delante:$T/usuario" HOME="$casa" ESTADO="$ESTADO" "$@")
  }

  consejo=$(como_usuario bash "$clon/tools/instalar-dependencias.sh" pruebas 2>&1)
  codigo=$?
  [ "$codigo" -eq 1 ] || fallo "la orden sale con $codigo; se esperaba 1"
  grep -qxF "$cabecera" <<< "$consejo" || fallo "el consejo no empieza por «$cabecera»"
  grep -qxF '  Faltan estos paquetes de Debian: fonts-comic-neue' <<< "$consejo" ||
    fallo "el consejo no nombra el paquete que falta"
  grep -qxF '  Falta el locale es_ES.UTF-8 (de /etc/locale.gen, con locale-gen).' <<< "$consejo" ||
    fallo "el consejo no nombra el locale que falta"
  linea=$(grep -m1 '^    su - -c ' <<< "$consejo" | sed 's/^    //')
  [ -n "$linea" ] || fallo "el consejo no trae la orden su - -c"

  # La línea, pegada en una shell como la imprime el guion.
  salida=$(como_usuario bash -c "$linea" 2>&1)
  codigo=$?
  [ "$codigo" -eq 0 ] || fallo "la orden del consejo sale con $codigo: $salida"
  grep -qx 'paquete fonts-comic-neue' "$ESTADO" || fallo "la orden del consejo no instala fonts-comic-neue"
  grep -qx 'locale' "$ESTADO" || fallo "la orden del consejo no genera el locale es_ES.UTF-8"
  ! grep -q 'de la persona$' "$ESTADO" || fallo "root usa lo de la persona: $(grep 'de la persona$' "$ESTADO")"

  # Y después la orden del usuario ya no pide nada.
  despues=$(como_usuario bash "$clon/tools/instalar-dependencias.sh" pruebas 2>&1)
  codigo=$?
  [ "$codigo" -eq 0 ] && [ -z "$despues" ] || fallo "tras instalar, la orden sale con $codigo y dice: $despues"
  [ "$fallos" -eq 0 ] || printf 'Consejo (%s):\n%s\n' "$caso" "$consejo"
done

[ "$fallos" -eq 0 ] || exit 1
echo "El consejo, pegado tal cual desde «$clon», instala lo que nombra: $linea"
