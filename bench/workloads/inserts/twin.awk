BEGIN {
    printf "crea,it is just a flag model\r\n"
    for (i = 1; i <= n; i++) {
        printf "moss,p,%d,%d,%d\r\nmoss,q,s%d,%d\r\nmoss,o,%d,s%d\r\n", 3 * i, 2 * (7 + i), 4 * i + 7, 3 * i, i, i, i
    }
    printf "dele,it is just a flag model\r\n"
}
