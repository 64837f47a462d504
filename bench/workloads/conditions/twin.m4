define(`forloop', `ifelse(eval(`($2) <= ($3)'), `1', `pushdef(`$1')_$0(`$1', eval(`$2'), eval(`$3'), `$4')popdef(`$1')')')dnl
define(`_forloop', `define(`$1', `$2')$4`'ifelse(`$2', `$3', `', `$0(`$1', incr(`$2'), `$3', `$4')')')dnl
define(`name', `North road')dnl
define(`abs', `ifelse(eval(`$1 < 0'), 1, `eval(-($1))', `eval($1)')')dnl
define(`tof', `ifelse(eval($1%3), 0, `fizz', `-')')dnl
define(`far', `ifelse(eval(abs($1-500) >= 250), 1, 1, 0)')dnl
define(`body', `moss,c,$1,tof($1),far($1),len(name`'$1)
moss,d,substr(name, 0, eval($1%8)),substr(name, eval(10-1-$1%5)),substr(name, eval($1%4), 3)
moss,e,eval($1/7),abs(500-$1),eval(len(tof($1))+far($1))
')dnl
crea,it is just a flag model
forloop(`i', 1, REPETITIONS, `body(i)')dnl
dele,it is just a flag model
