# main.lkf of N repetitions (written to standard output)
printf 'insert,outer\r\nrepeat=%d,a=7,\r\nb="s"\r\n' "$1"
