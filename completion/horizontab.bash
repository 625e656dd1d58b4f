# bash completion for horizontab: subcommands, their options and the values of --format,
# --place and --tz. The subcommands and options are read from the program's own help, so that
# they stay those of the installed version; place names come from `horizontab places`.

# The words of `horizontab [SUBCOMMAND] --help` that are options: --place, --format, -h …
_horizontab_options() {
    LC_ALL=C "$1" ${2:+"$2"} --help 2>/dev/null | grep -oE -- '(^|[ ,(|[])--?[a-z][a-z-]*' | grep -oE -- '--?[a-z-]+' | sort -u
}

# The subcommands the top-level help lists under "Subcommands:".
_horizontab_subcommands() {
    LC_ALL=C "$1" --help 2>/dev/null | sed -n '/^Subcommands:/,/^$/s/^  \([a-z][a-z-]*\) .*/\1/p'
}

# The formats a subcommand's usage line gives: --format text|json.
_horizontab_formats() {
    LC_ALL=C "$1" "$2" --help 2>/dev/null | grep -oE -- '--format [a-z|]+' | head -n 1 | cut -d' ' -f2 | tr '|' '\n'
}

# The names --place takes for a query, as the first column of `horizontab places` (columns are
# two blanks apart, and a name has single blanks at most), one a line.
_horizontab_places() {
    [ -n "$2" ] || return 0
    LC_ALL=C "$1" places "$2" 2>/dev/null | sed -e '1d' -e 's/  .*//' | head -n 100
}

# IANA zone names from the time zone database, and local for the machine's own.
_horizontab_zones() {
    echo local
    if [ -r /usr/share/zoneinfo/tzdata.zi ]; then
        awk '$1 == "Z" { print $2 } $1 == "L" { print $3 }' /usr/share/zoneinfo/tzdata.zi
    elif command -v timedatectl >/dev/null 2>&1; then
        timedatectl list-timezones 2>/dev/null
    fi
}

_horizontab() {
    local program=${COMP_WORDS[0]} cur=${COMP_WORDS[COMP_CWORD]} prev=""
    ((COMP_CWORD > 0)) && prev=${COMP_WORDS[COMP_CWORD - 1]}
    local subcommand="" i
    for ((i = 1; i < COMP_CWORD; i++)); do
        case ${COMP_WORDS[i]} in
            -*) ;;
            *) subcommand=${COMP_WORDS[i]}; break ;;
        esac
    done
    COMPREPLY=()
    local IFS=$'\n'

    if [ -n "$subcommand" ]; then
        case $prev in
            --format)
                COMPREPLY=($(compgen -W "$(_horizontab_formats "$program" "$subcommand")" -- "$cur"))
                return ;;
            --place)
                # A query in romaji or kana finds names in kanji: offer them all, matching or not.
                local names
                names=$(_horizontab_places "$program" "$cur")
                COMPREPLY=($(compgen -W "$names" -- "$cur"))
                [ ${#COMPREPLY[@]} -eq 0 ] && [ -n "$names" ] && COMPREPLY=($names)
                local n
                for n in "${!COMPREPLY[@]}"; do COMPREPLY[n]=$(printf '%q' "${COMPREPLY[n]}"); done
                return ;;
            --tz)
                COMPREPLY=($(compgen -W "$(_horizontab_zones)" -- "$cur"))
                return ;;
            --date | --from | --to | --days | --lon | --lat | --elevation | --year | --month | --offset | --after)
                return ;;
        esac
        COMPREPLY=($(compgen -W "$(_horizontab_options "$program" "$subcommand")" -- "$cur"))
        return
    fi
    COMPREPLY=($(compgen -W "$(_horizontab_subcommands "$program")"$'\n'"$(_horizontab_options "$program")" -- "$cur"))
}

complete -F _horizontab horizontab
