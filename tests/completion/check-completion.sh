#!/usr/bin/env bash
# The shell completions offer what the built program takes:
#   check-completion.sh PROGRAM BASH_COMPLETION ZSH_COMPLETION
# bash's function runs on typed words; zsh's file is checked with zsh -n and run with its
# completion built-ins replaced by ones that print what they were given. Without zsh, only
# bash is checked.
set -euo pipefail

program=$1
bash_completion=$2
zsh_completion=$3
failures=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

# The words of what was typed, with an empty last one when it ends in a blank (or is empty):
# the word being completed.
words_of() {
  read -ra words <<<"$1"
  if [[ -z $1 || $1 == *" " ]]; then
    words+=("")
  fi
}

# bash: the words typed so far (the last one being completed) | a completion that must be
# offered | one that must not.
bash_cases=(
  "d|day|table"
  "|places|--place"
  "--v|--version|day"
  "day --p|--place|--year"
  "table --|--month|--date"
  "table --format |csv|--format"
  "day --format j|json|text"
  "day --place 札幌|北海道\\ 札幌市役所|"
  "day --place sapporo|北海道庁|"
  "day --place 府中|広島県\\ 府中町|"
  "day --place zzzz||北海道庁"
  "day --tz Asia/To|Asia/Tokyo|Europe/London"
  "day --tz loc|local|"
  "day --date |||"
)
for case in "${bash_cases[@]}"; do
  IFS='|' read -r typed wanted unwanted <<<"$case"
  words_of "$typed"
  offered=$(bash -c 'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _horizontab
    printf "%s\n" "${COMPREPLY[@]}"' _ "$bash_completion" "$program" "${words[@]}")
  if [ -n "$wanted" ] && ! grep -qxF -- "$wanted" <<<"$offered"; then
    fail "bash: 'horizontab $typed' does not offer '$wanted' (offers: $(echo $offered))"
  fi
  if [ -n "$unwanted" ] && grep -qxF -- "$unwanted" <<<"$offered"; then
    fail "bash: 'horizontab $typed' offers '$unwanted'"
  fi
  if [ -z "$wanted" ] && [ -z "$unwanted" ] && [ -n "$offered" ]; then
    fail "bash: 'horizontab $typed' offers something: $(echo $offered)"
  fi
done

if command -v zsh >/dev/null; then
  zsh -n "$zsh_completion" || fail "zsh -n rejects $zsh_completion"
  # zsh: the words (the last one the prefix being completed) | a match that must be added.
  zsh_cases=(
    "|day"
    "day --|--place"
    "table --format |csv"
    "day --place sapporo|北海道庁"
    "day --tz Asia/To|Asia/Tokyo"
  )
  for case in "${zsh_cases[@]}"; do
    IFS='|' read -r typed wanted <<<"$case"
    words_of "$typed"
    offered=$(zsh -f -c '
      compadd() {
        local array=""
        while [[ $1 == -* && $1 != -- ]]; do
          [[ $1 == -a ]] && { array=$2; shift; }
          shift
        done
        [[ $1 == -- ]] && shift
        if [[ -n $array ]]; then print -l -- ${(P)array}; else print -l -- "$@"; fi
      }
      _describe() { print -l -- ${(P)4} ${(P)6}; }  # -t TAG DESCRIPTION ARRAY -- ARRAY
      _message() { : }
      completion=$1; shift
      words=("$@"); CURRENT=$#; PREFIX=${words[CURRENT]}
      source $completion' _ "$zsh_completion" "$program" "${words[@]}")
    grep -qxF -- "$wanted" <<<"$offered" ||
      fail "zsh: 'horizontab $typed' does not offer '$wanted' (offers: $(echo $offered | head -c 300))"
  done
else
  echo "zsh is not installed (scripts/install-deps.sh tests installs it): its completion is not checked"
fi

[ "$failures" -eq 0 ] || exit 1
echo "bash${zsh_cases:+ and zsh} completions offer what horizontab takes"
