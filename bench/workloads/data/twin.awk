BEGIN {
    printf "crea,it is just a flag model\r\n"
    s = int(n / 2)
    for (i = 1; i <= s; i++) printf "moss,row,%d,%d,r%dx,%d\r\n", i, 2 * i + i % 7, i, i % 7
    for (j = 1; j <= n - s; j++) printf "moss,pair,%d,2,q%dq%d,%d\r\n", j, j, j + 1, j % 5 + (j + 1) % 5
    printf "dele,it is just a flag model\r\n"
}
