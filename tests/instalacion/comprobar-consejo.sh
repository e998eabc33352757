#!/usr/bin/env bash
# El consejo que da tools/instalar-dependencias.sh a quien no es root y no tiene sudo o sudo no le deja algún paso,
# pegado tal como sale, instala lo que nombra; y antes no se instaló nada a medias. A quien sudo deja sólo los pasos
# que hacen falta (apt-get y sed; locale-gen si falta el locale), la orden instala sin consejo. El guion se copia a una
# carpeta con espacio y comilla y corre con dobles de id, dpkg-query, locale, apt-get, sudo (el de Debian a quien no está en
# sudoers o sólo puede correr algunas órdenes) y su (el de Debian: «su -c» deja el PATH de la persona, sin sbin;
# «su - -c», el de root); la persona tiene delante en su PATH un apt-get y un sed suyos, que root no ha de usar.
# apt-get, como dpkg, pide ldconfig en el PATH. En un espacio de montajes propio, /usr/sbin es una carpeta con los
# dobles de locale-gen y ldconfig, y /etc una capa que se puede escribir sobre la de verdad. Sin root ni esos
# montajes, sale saltada ($SALIDA_SALTADA).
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
mkdir -p "$casa/.local/bin" "$T/sin sudoers" "$T/raiz"
for h in bash grep sed tee dirname env cat mktemp rm chmod; do ln -s "$(command -v "$h")" "$T/usuario/$h"; done
doble() {
  printf '#!%s\n%s\n' "$(command -v bash)" "$2" > "$1"
  chmod +x "$1"
}
doble "$T/usuario/id" 'echo "${ID_FALSO:-1000}"'
# Faltan los paquetes de la lista de la fila hasta que apt-get los instala.
doble "$T/usuario/dpkg-query" "
p=\${!#}
! grep -qxF \"\$p\" $(printf %q "$T/faltan") || grep -qx \"paquete \$p\" \"\$ESTADO\" || exit 1
printf 'install ok installed'"
doble "$T/usuario/locale" 'printf "C\nC.utf8\nPOSIX\n"; grep -qx locale "$ESTADO" && echo es_ES.utf8; true'
doble "$T/usuario/apt-get" '
[ "${ID_FALSO:-1000}" = 0 ] || { echo "apt-get: hay que ser root" >&2; exit 100; }
command -v ldconfig > /dev/null || { echo "dpkg: warning: '\''ldconfig'\'' not found in PATH or not executable" >&2; exit 100; }
[ "$1" = update ] && exit 0
while [ $# -gt 0 ]; do
  case $1 in -c|-o) shift ;; -*|install) ;; *) echo "paquete $1" >> "$ESTADO" ;; esac
  shift
done'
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
# El sudo de Debian. A quien no está en sudoers: pide la contraseña, la rechaza y sale con 1. A quien sudoers deja
# correr sólo algunas órdenes (los nombres de 'permitidas'): «-v» pide la contraseña y la acepta; «-l ORDEN» dice su
# ruta si la deja y, si no, sale con 1 sin decir nada; y correr una que no deja sale con 1 diciendo por qué. Las que
# deja corren como root con el PATH de root.
doble "$T/sin sudoers/sudo" '
echo "[sudo] contraseña para ana: " >&2
echo "ana no está en el archivo sudoers. Se informará de este incidente." >&2
exit 1'
sudo_que_deja() {
  mkdir -p "$1"
  doble "$1/sudo" "permitidas=' $2 '
case \$1 in
  -v) echo '[sudo] contraseña para ana: ' >&2; exit 0 ;;
  -l) shift; [[ \$permitidas == *\" \$1 \"* ]] && echo \"/usr/bin/\$*\" ;;
  *)
    [[ \$permitidas == *\" \$1 \"* ]] ||
      { echo \"Sorry, user ana is not allowed to execute '/usr/bin/\$*' as root on equipo-de-ana.\" >&2; exit 1; }
    exec env -i PATH=$(printf %q "/usr/sbin:$T/usuario") ID_FALSO=0 ESTADO=\"\$ESTADO\" \"\$@\" ;;
esac"
}
sudo_que_deja "$T/sudo de systemctl" "systemctl journalctl"
sudo_que_deja "$T/sudo sin locale-gen" "apt-get env sed tee"
sudo_que_deja "$T/sudo de apt-get y sed" "apt-get sed"
sudo_que_deja "$T/sudo de apt-get, sed y locale-gen" "apt-get sed locale-gen"
for h in apt-get sed; do doble "$casa/.local/bin/$h" "echo '$h de la persona' >> \"\$ESTADO\"; exit 1"; done
doble "$T/sbin/locale-gen" 'grep -qx "es_ES.UTF-8 UTF-8" /etc/locale.gen && echo locale >> "$ESTADO"'
doble "$T/sbin/ldconfig" 'true'

# Cada caso: nombre | carpetas del PATH de la persona delante de las del sistema | paquetes que faltan | si falta el
# locale | el consejo que acaba la salida, línea a línea, hasta la orden su - -c; sin consejo, sudo deja cada paso y
# la orden instala.
CASOS=(
  "sin sudo|$casa/.local/bin|fonts-comic-neue|sí
|instalar-dependencias: instalar lo que falta pide ser root, y no lo eres ni hay sudo.
|  Falta este paquete de Debian: fonts-comic-neue
|  Falta el locale es_ES.UTF-8 (de /etc/locale.gen, con locale-gen).
|  Instálalos como root y vuelve a lanzar la orden:"
  "sudo que no deja|$casa/.local/bin:$T/sin sudoers|fonts-comic-neue fonts-liberation|no
|instalar-dependencias: instalar lo que falta pide ser root, y sudo no te deja.
|  Faltan estos paquetes de Debian: fonts-liberation fonts-comic-neue
|  Instálalos como root y vuelve a lanzar la orden:"
  "sudo que sólo deja systemctl y journalctl|$casa/.local/bin:$T/sudo de systemctl|fonts-comic-neue|no
|instalar-dependencias: instalar lo que falta pide ser root, y sudo no te deja correr «apt-get update -qq».
|  Falta este paquete de Debian: fonts-comic-neue
|  Instálalo como root y vuelve a lanzar la orden:"
  "sudo que deja apt-get y sed pero no locale-gen|$casa/.local/bin:$T/sudo sin locale-gen||sí
|instalar-dependencias: instalar lo que falta pide ser root, y sudo no te deja correr «locale-gen».
|  Falta el locale es_ES.UTF-8 (de /etc/locale.gen, con locale-gen).
|  Instálalo como root y vuelve a lanzar la orden:"
  "sudo que deja sólo apt-get y sed|$casa/.local/bin:$T/sudo de apt-get y sed|fonts-comic-neue fonts-liberation|no"
  "sudo que deja apt-get, sed y locale-gen|$casa/.local/bin:$T/sudo de apt-get, sed y locale-gen|fonts-comic-neue|sí"
)
for fila in "${CASOS[@]}"; do
  IFS='|' read -r caso delante faltan falta_locale <<< "${fila%%$'\n'*}"
  esperado=
  if [[ $fila == *$'\n'* ]]; then
    esperado=${fila#*$'\n'|}
    esperado=${esperado//$'\n'|/$'\n'}
  fi
  : > "$ESTADO"
  tr ' ' '\n' <<< "$faltan" > "$T/faltan"
  if [ "$falta_locale" = sí ]; then
    sed -i 's/^ *es_ES.UTF-8 UTF-8/# es_ES.UTF-8 UTF-8/' /etc/locale.gen
  else
    sed -i 's/^# *es_ES.UTF-8 UTF-8/es_ES.UTF-8 UTF-8/' /etc/locale.gen
    echo locale > "$ESTADO"
  fi
  locale_gen_antes=$(cat /etc/locale.gen)
  como_usuario() {
    (cd "$T/otra carpeta" && env -i PATH="$delante:$T/usuario" HOME="$casa" ESTADO="$ESTADO" "$@")
  }

  consejo=$(como_usuario bash "$clon/tools/instalar-dependencias.sh" pruebas 2>&1)
  codigo=$?
  if [ -z "$esperado" ]; then
    # Sudo deja cada paso: la orden instala, sin consejo.
    [ "$codigo" -eq 0 ] || fallo "la orden sale con $codigo; se esperaba 0"
    ! grep -q '^instalar-dependencias:' <<< "$consejo" || fallo "la orden aconseja en vez de instalar"
  else
    [ "$codigo" -eq 1 ] || fallo "la orden sale con $codigo; se esperaba 1"
    n=$(wc -l <<< "$esperado")
    [ "$(tail -n $((n + 1)) <<< "$consejo" | head -n "$n")" = "$esperado" ] ||
      fallo "la salida no acaba con el consejo esperado:
$esperado"
    linea=$(tail -n 1 <<< "$consejo" | grep '^    su - -c ' | sed 's/^    //')
    [ -n "$linea" ] || fallo "la salida no acaba con la orden su - -c"
    # Nada a medias: ni un paquete instalado ni /etc/locale.gen cambiado antes del paso que sudo no deja.
    ! grep -q '^paquete ' "$ESTADO" || fallo "antes del consejo se instaló: $(grep '^paquete ' "$ESTADO")"
    [ "$(cat /etc/locale.gen)" = "$locale_gen_antes" ] || fallo "antes del consejo cambió /etc/locale.gen"

    # La línea, pegada en una shell como la imprime el guion.
    salida=$(como_usuario bash -c "$linea" 2>&1)
    codigo=$?
    [ "$codigo" -eq 0 ] || fallo "la orden del consejo sale con $codigo: $salida"
    ultimo_consejo=$linea
  fi
  for p in $faltan; do
    grep -qx "paquete $p" "$ESTADO" || fallo "no se instala $p"
  done
  grep -qx 'locale' "$ESTADO" || fallo "no se genera el locale es_ES.UTF-8"
  ! grep -q 'de la persona$' "$ESTADO" || fallo "root usa lo de la persona: $(grep 'de la persona$' "$ESTADO")"

  # Y después la orden del usuario ya no pide nada.
  despues=$(como_usuario bash "$clon/tools/instalar-dependencias.sh" pruebas 2>&1)
  codigo=$?
  [ "$codigo" -eq 0 ] && [ -z "$despues" ] || fallo "tras instalar, la orden sale con $codigo y dice: $despues"
  [ "$fallos" -eq 0 ] || printf 'Salida (%s):\n%s\n' "$caso" "$consejo"
done

[ "$fallos" -eq 0 ] || exit 1
echo "El consejo, pegado tal cual desde «$clon», instala lo que nombra: $ultimo_consejo"
