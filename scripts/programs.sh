# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by ./run and bench/soak.sh: the suite's programs, from programs.txt at the root,
# which the build reads too. USER_PROGRAMS holds the programs a user starts, in the list's
# order; PROGRAM_FOLDER[name] the folder of the build that holds each program.
USER_PROGRAMS=()
declare -A PROGRAM_FOLDER=()
while read -r name folder starter; do
  [[ -z "$name" || "$name" == \#* ]] && continue
  PROGRAM_FOLDER[$name]="$folder"
  [ "$starter" = user ] && USER_PROGRAMS+=("$name")
done <"$(dirname "${BASH_SOURCE[0]}")/../programs.txt"

# is_user_program NAME: whether NAME is a program a user starts.
is_user_program() {
  local p
  for p in "${USER_PROGRAMS[@]}"; do
    [ "$p" = "$1" ] && return 0
  done
  return 1
}

# The programs a user starts as "a|b|c", for a usage line.
user_program_choice() {
  local IFS='|'
  echo "${USER_PROGRAMS[*]}"
}
