# The cases of run-automation-tests.sh, which defines the helpers they use.

# Excel: cells written and read back, a formula evaluated, getname in both orders.
fresh
book names.xls 'sheet Data\n1\t1\talpha\n1\t2\t1\n2\t1\t Beta \n2\t2\t2\n2\t3\ttwo\n'
book cells.xls 'sheet Sheet1\n'
start_server excel.exe excel
run_source 'xlput,"cells","Sheet1",1,1,21\r\nxlput,"cells","Sheet1",1,2,"=A1*2"\r\nxlput,"cells","Sheet1",2,1,"a text"\r\n   got |xlget("cells","Sheet1",1,2)| |xlget("cells","Sheet1",2,1)|\r\n   name |getname("beta",2,"names","Data")| |getname("names","Data",1,"ALPHA")| [|getname("gamma",1,"names","Data")|]\r\n' --compile-only
if [ "$status" = 0 ] && said '   got 42 a text' && said '   name two 1 []'; then
    pass "excel cells and getname"
else
    fail "excel cells and getname" "exit $status"
fi
stop_servers
