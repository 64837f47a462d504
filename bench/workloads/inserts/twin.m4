define(`forloop', `ifelse(eval(`($2) <= ($3)'), `1', `pushdef(`$1')_$0(`$1', eval(`$2'), eval(`$3'), `$4')popdef(`$1')')')dnl
define(`_forloop', `define(`$1', `$2')$4`'ifelse(`$2', `$3', `', `$0(`$1', incr(`$2'), `$3', `$4')')')dnl
define(`body', `moss,p,eval(3*$1),eval(2*(7+$1)),eval(3*$1+7+$1)
moss,q,s`'eval(3*$1),$1
moss,o,$1,s$1
')dnl
crea,it is just a flag model
forloop(`i', 1, REPETITIONS, `body(i)')dnl
dele,it is just a flag model
