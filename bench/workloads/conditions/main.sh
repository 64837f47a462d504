# main.lkf of N repetitions
printf 'insert,lines\r\nrepeat=%d,name="North road"\r\n' "$1"
