BEGIN {
    name = "North road"
    printf "crea,it is just a flag model\r\n"
    for (i = 1; i <= n; i++) {
        t = i % 3 == 0 ? "fizz" : "-"
        d = i - 500
        if (d < 0) d = -d
        far = d >= 250 ? 1 : 0
        r = 1 + i % 5
        printf "moss,c,%d,%s,%d,%d\r\n", i, t, far, length(name i)
        printf "moss,d,%s,%s,%s\r\n", substr(name, 1, i % 8), substr(name, 11 - r), substr(name, 1 + i % 4, 3)
        printf "moss,e,%d,%d,%d\r\n", int(i / 7), d, length(t) + far
    }
    printf "dele,it is just a flag model\r\n"
}
