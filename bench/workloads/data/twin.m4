define(`forloop', `ifelse(eval(`($2) <= ($3)'), `1', `pushdef(`$1')_$0(`$1', eval(`$2'), eval(`$3'), `$4')popdef(`$1')')')dnl
define(`_forloop', `define(`$1', `$2')$4`'ifelse(`$2', `$3', `', `$0(`$1', incr(`$2'), `$3', `$4')')')dnl
define(`rowline', `moss,row,$1,eval(2*$1+$1%7),r$1`'x,eval($1%7)
')dnl
define(`pairline', `moss,pair,$1,2,q$1`'q`'incr($1),eval($1%5+($1+1)%5)
')dnl
define(`S', eval(REPETITIONS/2))dnl
crea,it is just a flag model
forloop(`i', 1, S, `rowline(i)')dnl
forloop(`j', 1, eval(REPETITIONS-S), `pairline(j)')dnl
dele,it is just a flag model
