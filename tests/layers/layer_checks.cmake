# The layers hold: a header of a layer above (or beside) may not be included from a layer
# below. Each check runs the build's own check of a layer's includes
# (cmake/check_layer_includes.cmake, with the list of headers the build gives that layer)
# on a one-line source, and reads what it says. The "sees" checks show that the probe
# itself is sound, so a "hidden" check cannot pass for some other reason.
#
# layer|header|sees or hidden
set(LARKSPIRE_LAYER_CHECKS
    "foundation|foundation/text.h|sees"
    "foundation|hosts/mx_engine.h|hidden"
    "hosts|hosts/mx_engine.h|sees"
    "hosts|hosts/embedded_mx/embedded_mx.h|hidden"
    "hosts|compiler/compiler.h|hidden"
    "embedded_mx|hosts/embedded_mx/mx_store.h|sees"
    "embedded_mx|compiler/compiler.h|hidden"
    "spreadsheet|hosts/spreadsheet_host.h|sees"
    "spreadsheet|hosts/uno/uno_session.h|hidden"
    "cad|hosts/cad_factory.h|sees"
    "cad|compiler/compiler.h|hidden"
    "workbench|hosts/uno/uno_session.h|hidden"
    "compiler|compiler/compiler.h|sees"
    "compiler|hosts/embedded_mx/embedded_mx.h|hidden"
    "compiler|workbench/workbench.h|hidden"
    "compiler|functions/builtin_functions.h|hidden"
    "compiler|commands/road_commands.h|hidden"
    "compiler|compiler/output_stage.h|sees"
    "functions|compiler/call_context.h|sees"
    "functions|compiler/compiler.h|hidden"
    "functions|compiler/variable_stage.h|hidden"
    "commands|compiler/call_context.h|sees"
    "commands|compiler/compiler.h|hidden"
    "commands|compiler/output_stage.h|hidden"
    "workbench|compiler/compiler.h|sees"
    "workbench|compiler/saved_stage.h|hidden"
    "functions|functions/builtin_functions.h|sees"
    "functions|commands/road_commands.h|hidden"
    "functions|workbench/workbench.h|hidden"
    "window_model|mainwindow/model/source_folder.h|sees"
    "window_model|compiler/source_stream.h|hidden"
    "window_model|workbench/workbench.h|hidden"
    "quicklong_core|compiler/compiler.h|hidden"
    "commands|workbench/workbench.h|hidden"
    "workbench|workbench/workbench.h|sees"
    "workbench|app/command_line.h|hidden"
    "app|mainwindow/main_window.h|hidden"
    "qt_common|mainwindow/main_window.h|hidden"
    "about|mainwindow/main_window.h|hidden"
    "about|workbench/workbench.h|hidden"
    "help|mainwindow/main_window.h|hidden"
    "help|quicklong/quicklong_window.h|hidden")

set(probe_dir ${CMAKE_CURRENT_BINARY_DIR}/layer_checks)
foreach(check ${LARKSPIRE_LAYER_CHECKS})
    string(REPLACE "|" ";" fields ${check})
    list(GET fields 0 layer)
    list(GET fields 1 header)
    list(GET fields 2 expected)
    if(NOT TARGET larkspire_${layer})
        continue()  # a window layer in a build without Qt
    endif()
    if(NOT EXISTS ${CMAKE_SOURCE_DIR}/src/${header})
        message(FATAL_ERROR "Layer check of ${header}: no such header in src")
    endif()
    string(MAKE_C_IDENTIFIER "${layer}_${header}" probe)
    file(WRITE ${probe_dir}/${probe}.cpp "#include \"${header}\"\n")
    file(WRITE ${probe_dir}/${probe}.files "${probe_dir}/${probe}.cpp\n")
    set(name layers.${layer}.${expected}.${header})
    add_test(NAME ${name}
        COMMAND ${CMAKE_COMMAND} -DLAYERS=${layer} -DSOURCE_ROOT=${CMAKE_SOURCE_DIR}/src
                -DVISIBLE=${LARKSPIRE_LAYER_CHECKS_DIR}/${layer}.headers
                -DHIDDEN=${LARKSPIRE_LAYER_CHECKS_DIR}/${layer}.hidden
                -DFILES=${probe_dir}/${probe}.files -P ${LARKSPIRE_LAYER_CHECK_SCRIPT})
    if(expected STREQUAL "hidden")
        set_tests_properties(${name} PROPERTIES PASS_REGULAR_EXPRESSION
            "${probe}.cpp:1: error: \"${header}\" is not a header of larkspire_${layer}[ :]")
    endif()
endforeach()
