# The cases of run-automation-tests.sh, which defines the helpers they use. Sources are
# written as printf takes them (\r\n line ends).

# No spreadsheet application running: the run stops and says so.
fresh
run_source 'xlmacro,"Quorvel.Ditch.Record"\r\nrem,never\r\n'
if [ "$status" = 1 ] && said 'is not running' && said 'Excel.Application'; then
    pass "no spreadsheet application running"
else
    fail "no spreadsheet application running" "exit $status"
fi

# Cells written and read back, a formula evaluated, getname in both orders, a missing
# sheet and a missing workbook.
fresh
book names.xls 'sheet Data\n1\t1\talpha\n1\t2\t1\n2\t1\t Beta \n2\t2\t2\n2\t3\ttwo\n'
book cells.xls 'sheet Sheet1\n'
start_server excel.exe excel
run_source 'xlput,"cells","Sheet1",1,1,21\r\nxlput,"cells","Sheet1",1,2,"=A1*2"\r\nxlput,"cells","Sheet1",2,1,"a text"\r\n   got |xlget("cells","Sheet1",1,2)| |xlget("cells","Sheet1",2,1)|\r\n   name |getname("beta",2,"names","Data")| |getname("names","Data",1,"ALPHA")| [|getname("gamma",1,"names","Data")|]\r\n' --compile-only
if [ "$status" = 0 ] && said '   got 42 a text' && said '   name two 1 []'; then
    pass "cells, a formula and getname"
else
    fail "cells, a formula and getname" "exit $status"
fi
run_source '   got |xlget("cells","Nope",1,1)|\r\n' --compile-only
if [ "$status" = 1 ] && said 'has no sheet named Nope'; then
    pass "a missing sheet"
else
    fail "a missing sheet" "exit $status"
fi
run_source '   got |xlget("nowhere","Sheet1",1,1)|\r\n' --compile-only
if [ "$status" = 1 ] && said 'nowhere.xls'; then
    pass "a missing workbook"
else
    fail "a missing workbook" "exit $status"
fi

# Macros with none, three and thirteen arguments; a macro that is not there.
fresh
run_source 'xlmacro,"Quorvel.Ditch.Record"\r\nxlmacro,"Quorvel.xla!Ditch.Record","a","","x"\r\nxlmacro,"Quorvel.Ditch.Record",1,2,3,4,5,6,7,8,9,10,11,12,13\r\n'
if [ "$status" = 0 ] && logged 'Record' && logged 'Record|a||x' &&
    logged 'Record|1|2|3|4|5|6|7|8|9|10|11|12|13'; then
    pass "macros with 0, 3 and 13 arguments"
else
    fail "macros with 0, 3 and 13 arguments" "exit $status"
fi
run_source 'xlmacro,"Quorvel.Ditch.Missing"\r\n'
if [ "$status" = 1 ] && said 'Quorvel.Ditch.Missing'; then
    pass "a missing macro"
else
    fail "a missing macro" "exit $status"
fi

# ditch_pips and ditch_list: the model upper-cased, the text the macro fills by reference
# written into the output; a failing macro stops the run with Messages.s12.
fresh
book ditch.xls 'sheet Data\n'
point() { printf '%12s%12s%12s%12s\\r\\n' "$@"; }
genio="geni,DES\\r\\n080,M001\\r\\n$(point 1000.000 2000.000 5.000 100.000)$(point 1100.000 2000.000 5.000 300.000)       0.000       0.000\\r\\n999\\r\\n"
run_source 'ditch_pips,des\r\n'
run_source "${genio}ditch_list,DES\\r\\nmast=\"M001\",ditchL=\"L\",ditchR=\"R\",id=\"d12\",\xe1xe=\"250.5\"\\r\\n"
if [ "$status" = 0 ] && logged "aaDrawPips|$(win "$project/excel/ditch.xls")|DES" &&
    grep -q 'disp,D1 DES M001' "$project/compiled_main.inp" &&
    logged "ConvertListToLinemode|$(win "$project/excel/ditch.xls")|D1|DES|[M001]|[L   ]|[R   ]| 100| 250.5| 100| 300"; then
    pass "ditch_pips and ditch_list"
else
    fail "ditch_pips and ditch_list" "exit $status"
fi
run_source "${genio}ditch_list,DES\\r\\nmast=\"M001\",ditchL=\"L\",ditchR=\"R\",id=\"ER\"\\r\\n"
if [ "$status" = 1 ] && said 'macro'; then
    pass "a failing ditch macro"
else
    fail "a failing ditch macro" "exit $status"
fi
stop_servers

# Busy: rejected calls are retried until they go through, or refused after busyWait.
fresh
start_server excel.exe excel --busy 1500
run_source 'xlmacro,"Quorvel.Ditch.Record","late"\r\n'
if [ "$status" = 0 ] && logged 'Record|late'; then
    pass "a call rejected while busy goes through later"
else
    fail "a call rejected while busy goes through later" "exit $status"
fi
stop_servers
fresh
start_server excel.exe excel --busy 600000
ini Automation busyWait 2
begun=$SECONDS
run_source 'xlmacro,"Quorvel.Ditch.Record","never"\r\n'
if [ "$status" = 1 ] && said '0x80010001' && [ $((SECONDS - begun)) -lt 60 ]; then
    pass "a call rejected for longer than busyWait is refused"
else
    fail "a call rejected for longer than busyWait is refused" "exit $status"
fi
ini Automation busyWait 30
stop_servers

# A server that dies in the middle of a call: the run stops with a message.
fresh
start_server excel.exe excel
run_source 'xlmacro,"Quorvel.Ditch.Die"\r\nrem,never\r\n'
if [ "$status" = 1 ] && logged 'Die' && said 'Excel.Application.Run'; then
    pass "a server that dies mid-call"
else
    fail "a server that dies mid-call" "exit $status"
fi
stop_servers

# AutoCAD: a script block played once AutoCAD has settled, blank lines kept, FILEDIA set
# back; getlispvar through USERS5 and getacadvar.
fresh
start_server acad.exe acad --settle 700
run_source 'script\r\nline one\r\n\r\nline two\r\nendscript\r\n   lisp |getlispvar("(+ 40 2)")|\r\n'
if [ "$status" = 0 ] && logged 'Documents.Add acad' && logged 'SetVariable FILEDIA=0' &&
    logged '  line one' && logged '  ' && logged '  line two' && logged 'SetVariable FILEDIA=1' &&
    logged 'SendCommand (vl-load-com)(setvar "USERS5" (vlax-variant-value (vlax-make-variant (+ 40 2) vlax-vbString)))'; then
    pass "an AutoCAD script block"
else
    fail "an AutoCAD script block" "exit $status"
fi
run_source '   lisp [|getlispvar("(+ 1 2.5)")|] |getacadvar("DWGNAME")|\r\n' --compile-only
if [ "$status" = 0 ] && said '   lisp [3.5] Drawing1.dwg'; then
    pass "getlispvar and getacadvar"
else
    fail "getlispvar and getacadvar" "exit $status"
fi
stop_servers

# MicroStation: a key-in block played from its file; without MicroStation the run stops.
fresh
run_source 'key-in\r\nplace line\r\nendkey-in\r\n'
if [ "$status" = 1 ] && said 'MicroStation'; then
    pass "no MicroStation running"
else
    fail "no MicroStation running" "exit $status"
fi
start_server ustation.exe mstn
run_source 'key-in\r\nplace line\r\nendkey-in\r\n'
if [ "$status" = 0 ] && logged '  place line'; then
    pass "a MicroStation key-in block"
else
    fail "a MicroStation key-in block" "exit $status"
fi
stop_servers

# An AutoCAD that never becomes quiescent: the run stops at the end of scriptWait.
fresh
start_server acad.exe acad --never-quiescent
ini Automation scriptWait 2
run_source 'script\r\nline one\r\nendscript\r\nrem,never\r\n'
if [ "$status" = 1 ] && said 'still busy after 2 seconds'; then
    pass "an AutoCAD that never becomes quiescent"
else
    fail "an AutoCAD that never becomes quiescent" "exit $status"
fi
ini Automation scriptWait 600
stop_servers

# earthwork->excel: a new sheet from the template of the workbook Excel has open, rows
# copied in with their formulas, the totals moved down.
fresh
book earthwork.xls 'sheet cover\n1\t1\tcover sheet\nsheet original fm\n10\t26\t=L10*2\n12\t11\ttotals\n12\t12\t=SUM(L10:L11)\n'
volume() { printf '%-45s%10.3f %10.3f %10.3f\r\n' volume "$@"; }
{ volume 100 10 1; volume 120 20 2; volume 140 0 0; } >"$project/ew992.txt"
{
    printf '%-11s%10.3f\r\n' section 120
    printf '%-34s%10.3f  %10.3f     %-4s\r\n' point 10 -4 T001 point 10 0 T002 point 10 4 T003
    printf '\r\n'
} >"$project/ew994.txt"
start_server excel.exe excel
cell() { printf '|xlget("earthwork","FM1",%s,%s)| ' "$1" "$2"; }
run_source "   open |xlget(\"earthwork\",\"cover\",1,1)|\\r\\nearthwork->excel\\r\\nfillmode=\"new\"\\r\\n   cells $(cell 13 11)$(cell 13 12)$(cell 11 26)$(cell 10 11)$(cell 11 16)$(cell 2 10)\\r\\n" --compile-only
if [ "$status" = 0 ] && said '   cells totals 30 40 100 8 FM1 '; then
    pass "earthwork->excel"
else
    fail "earthwork->excel" "exit $status"
fi
stop_servers
