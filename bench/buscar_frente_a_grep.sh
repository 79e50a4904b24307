#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Los autores de Velorin
# SPDX-License-Identifier: GPL-3.0-or-later
# velorin-codigos frente a grep y wc -l sobre ficheros hechos con las especies del fichero
# instalado (nombres con acentos en Windows-1252), en las dos disposiciones de
# bench/generar_ficheros.sh, de 1 y 10 millones de líneas.
#
# Para 0, 1, 5 y 12 respuestas: el tiempo de «buscar» (el mejor de cinco, con la salida a un
# fichero de verdad) dividido por el de «LC_ALL=C grep -c» con la expresión de columnas fijas
# equivalente, por el de grep escribiendo las líneas y por el de «wc -l»; y la memoria máxima
# de buscar. Después, comprobar, sugerir y diferencias en MB/s, con su memoria máxima.
# Uso: bench/buscar_frente_a_grep.sh [VELORIN_CODIGOS] [LINEAS...]
set -euo pipefail
cd "$(dirname "$0")/.."
herramienta=$(realpath "${1:-build/default/bin/velorin-codigos}")
shift || true
tamanos=("${@:-1000000 10000000}")
read -r -a tamanos <<<"${tamanos[*]}"
scripts/dependencias medir
origen="$(dirname "$herramienta")/codigos.dat"
trabajo=$(mktemp -d)
trap 'rm -rf "$trabajo"' EXIT
# Se mide la herramienta como se instala, despojada de la información de depuración.
strip -o "$trabajo/velorin-codigos" "$herramienta"
herramienta="$trabajo/velorin-codigos"
bench/generar_ficheros.sh "$origen" "$trabajo" "${tamanos[@]}"

# El mejor de cinco tiempos, en milisegundos (con una décima).
medir() {
  local mejor=999999999999999 inicio fin
  for _ in 1 2 3 4 5; do
    inicio=$(date +%s%N)
    # A /dev/null, grep se para en la primera coincidencia; buscar y grep dan 1 si no hay
    # ninguna: no es un fallo de la medición.
    "$@" > "$trabajo/salida" || true
    fin=$(date +%s%N)
    (( fin - inicio < mejor )) && mejor=$(( fin - inicio ))
  done
  awk -v n="$mejor" 'BEGIN {printf "%.1f", n / 1e6}'
}
memoria() { { /usr/bin/time -f %M "$@" 2>&1 > /dev/null || true; } | tail -1 | awk '{printf "%.1f", $1 / 1024}'; }
cociente() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }

# Respuestas K=P desde los doce códigos de una línea del fichero instalado.
respuestas() {
  local codigos=$1 cuantas=$2 k salida=""
  for k in 0 3 7 10 1 5 8 11 2 4 6 9; do
    (( cuantas-- > 0 )) || break
    salida+="$k=${codigos:k:1} "
  done
  echo "$salida"
}
expresion() {
  local patron="............" par
  for par in $1; do
    patron="${patron:0:${par%=*}}${par#*=}${patron:$(( ${par%=*} + 1 ))}"
  done
  echo "^$patron."
}
codigos=$(sed -n 5000p "$origen" | cut -c1-12)

echo "| Fichero | Respuestas | Especies listadas | buscar | / grep -c | / grep (líneas) | / wc -l | Memoria de buscar |"
echo "|---|---|---|---|---|---|---|---|"
for tamano in "${tamanos[@]}"; do
  for disposicion in bloques cortas; do
    fichero="$trabajo/$disposicion-$tamano.dat"
    t_wc=$(medir wc -l "$fichero")
    for cuantas in 0 1 5 12; do
      r=$(respuestas "$codigos" "$cuantas")
      e=$(expresion "$r")
      # shellcheck disable=SC2086
      t_buscar=$(medir "$herramienta" buscar --fichero "$fichero" $r)
      listadas=$(( $(wc -l < "$trabajo/salida") - 1 ))
      t_grep_c=$(medir env LC_ALL=C grep -c "$e" "$fichero")
      t_grep=$(medir env LC_ALL=C grep "$e" "$fichero")
      # shellcheck disable=SC2086
      pico=$(memoria "$herramienta" buscar --fichero "$fichero" $r)
      printf '| %s %s | %s | %s | %s ms | %s | %s | %s | %s MiB |\n' "$disposicion" "$tamano" "$cuantas" \
        "$listadas" "$t_buscar" "$(cociente "$t_buscar" "$t_grep_c")" "$(cociente "$t_buscar" "$t_grep")" \
        "$(cociente "$t_buscar" "$t_wc")" "$pico"
    done
  done
done

echo
echo "| Fichero | Orden | Tiempo | MB/s | Memoria |"
echo "|---|---|---|---|---|"
for tamano in "${tamanos[@]}"; do
  for disposicion in bloques cortas; do
    fichero="$trabajo/$disposicion-$tamano.dat"
    megas=$(awk -v b="$(wc -c < "$fichero")" 'BEGIN {print b / 1e6}')
    # Los nombres del fichero son Windows-1252; la herramienta los recibe en UTF-8.
    a=$(sed -n 1p "$fichero" | cut -c14- | tr -d '\r' | iconv -f CP1252 -t UTF-8)
    b=$(tail -n 1 "$fichero" | cut -c14- | tr -d '\r' | iconv -f CP1252 -t UTF-8)
    for orden in comprobar sugerir diferencias; do
      case $orden in
        comprobar) argumentos=(comprobar "$fichero") ;;
        sugerir) argumentos=(sugerir --fichero "$fichero") ;;
        diferencias) argumentos=(diferencias --fichero "$fichero" "$a" "$b") ;;
      esac
      t=$(medir "$herramienta" "${argumentos[@]}" || true)
      printf '| %s %s | %s | %s ms | %s | %s MiB |\n' "$disposicion" "$tamano" "$orden" "$t" \
        "$(awk -v m="$megas" -v t="$t" 'BEGIN {printf "%.0f", m / (t / 1000)}')" \
        "$(memoria "$herramienta" "${argumentos[@]}")"
    done
  done
done
