# main.lkf of N repetitions: half single data lines, half pairs of double data lines
awk -v n="$1" 'BEGIN {
    s = int(n / 2)
    printf "insert,rows\r\nrepeat=single\r\n"
    for (i = 1; i <= s; i++) printf "%d,r%d,%d\r\n", i, i, i % 7
    printf "end\r\ninsert,pairs\r\nrepeat=double\r\n"
    for (j = 1; j <= n - s + 1; j++) printf "%d,q%d,%d\r\n", 2 * j, j, j % 5
    printf "end\r\n"
}'
