# The spreadsheet host, as the library larkspire_spreadsheet: LibreOffice Calc over UNO when
# the office and its SDK are installed (Debian: libreoffice-calc-nogui, libreoffice-dev),
# loaded from a module of its own when first used; otherwise a host whose every call
# reports the spreadsheet as not available in this build.
# The C++ headers of the office's interfaces are generated at build time from its type
# libraries.

option(LARKSPIRE_WITH_CALC "Drive LibreOffice Calc through UNO when its SDK is found" ON)
set(LARKSPIRE_OFFICE_DIR /usr/lib/libreoffice CACHE PATH "The LibreOffice installation")

set(office_program ${LARKSPIRE_OFFICE_DIR}/program)
set(office_sdk ${LARKSPIRE_OFFICE_DIR}/sdk)
set(LARKSPIRE_CALC_FOUND OFF)
if(LARKSPIRE_WITH_CALC AND EXISTS ${office_sdk}/bin/cppumaker
   AND EXISTS ${office_program}/types.rdb AND EXISTS ${office_program}/types/offapi.rdb
   AND EXISTS ${office_sdk}/include/rtl/ustring.hxx AND EXISTS ${office_program}/fundamentalrc)
    set(LARKSPIRE_CALC_FOUND ON)
endif()

if(LARKSPIRE_CALC_FOUND)
    set(uno_headers ${CMAKE_BINARY_DIR}/uno_headers)
    add_custom_command(
        OUTPUT ${uno_headers}/generated.stamp
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${uno_headers}
        COMMAND ${office_sdk}/bin/cppumaker -Gc -O${uno_headers}
                ${office_program}/types.rdb ${office_program}/types/offapi.rdb
        COMMAND ${CMAKE_COMMAND} -E touch ${uno_headers}/generated.stamp
        DEPENDS ${office_program}/types.rdb ${office_program}/types/offapi.rdb
        COMMENT "Generating the C++ headers of the office's UNO interfaces")
    add_custom_target(larkspire_uno_headers DEPENDS ${uno_headers}/generated.stamp)

    # What code that uses the office's interfaces needs (the host, and the tests' office).
    add_library(larkspire_uno_sdk INTERFACE)
    add_dependencies(larkspire_uno_sdk larkspire_uno_headers)
    target_include_directories(larkspire_uno_sdk SYSTEM INTERFACE ${uno_headers}
                               ${office_sdk}/include)
    target_compile_definitions(larkspire_uno_sdk INTERFACE LINUX UNX CPPU_ENV=gcc3
        LARKSPIRE_OFFICE_PROGRAM_DIR="${office_program}")
    target_link_libraries(larkspire_uno_sdk INTERFACE
        ${office_sdk}/lib/libuno_cppu.so ${office_sdk}/lib/libuno_cppuhelpergcc3.so
        ${office_sdk}/lib/libuno_sal.so ${office_sdk}/lib/libuno_salhelpergcc3.so)
    # The UNO libraries are found where the office's packages put them for programs that
    # use them (libuno-*: the system's library folder), so the module needs no RUNPATH;
    # the office's own libraries that those need are found through theirs, and only the
    # linker is told where they are.
    target_link_options(larkspire_uno_sdk INTERFACE "LINKER:-rpath-link,${office_program}")
    if(LARKSPIRE_SANITIZE)
        # The office's objects reach us through its bridge, as proxies whose tables of
        # virtual functions are made at run time: UBSan's check of an object's dynamic
        # type cannot know them and takes every call on one for a fault.
        target_compile_options(larkspire_uno_sdk INTERFACE -fno-sanitize=vptr)
    endif()

    # Calc's host itself, built into the module larkspire-spreadsheet.so beside the
    # executable; the tests of the host link it as it is.
    larkspire_layer(uno FOLDERS hosts/uno USES larkspire_hosts larkspire_uno_sdk
        EXCLUDE uno_module_entry.cpp)
    add_dependencies(larkspire_uno larkspire_uno_headers)
    # What the workbench links: the host that loads the module on its first call, so that a
    # run without a spreadsheet command loads none of the office's libraries.
    larkspire_layer(spreadsheet FOLDERS hosts/spreadsheet_module USES larkspire_hosts)
    target_compile_definitions(larkspire_spreadsheet PRIVATE
        LARKSPIRE_OFFICE_PROGRAM_DIR="${office_program}")
    add_library(larkspire_spreadsheet_module MODULE
        ${CMAKE_CURRENT_SOURCE_DIR}/hosts/uno/uno_module_entry.cpp)
    target_link_libraries(larkspire_spreadsheet_module PRIVATE larkspire_uno larkspire_spreadsheet)
    larkspire_check_includes(TARGET larkspire_spreadsheet_module LAYERS uno spreadsheet
        FILES ${CMAKE_CURRENT_SOURCE_DIR}/hosts/uno/uno_module_entry.cpp)
    # The module keeps its own copy of the core to itself.
    target_link_options(larkspire_spreadsheet_module PRIVATE -Wl,-Bsymbolic)
    set_target_properties(larkspire_spreadsheet_module PROPERTIES PREFIX ""
        OUTPUT_NAME larkspire-spreadsheet LIBRARY_OUTPUT_DIRECTORY ${LARKSPIRE_PROGRAM_DIR})
    message(STATUS "Spreadsheet: LibreOffice Calc through UNO (${LARKSPIRE_OFFICE_DIR})")
elseif(WIN32)
    # Windows: Excel, AutoCAD and MicroStation through their automation interfaces, by late
    # binding over IDispatch (hosts/com).
    larkspire_layer(com FOLDERS hosts/com USES larkspire_hosts ole32 oleaut32 uuid)
    larkspire_layer(spreadsheet FOLDERS hosts/windows_spreadsheet USES larkspire_hosts larkspire_com)
    message(STATUS "Spreadsheet: Excel through automation")
else()
    larkspire_layer(spreadsheet FOLDERS hosts/no_office USES larkspire_hosts)
    message(STATUS "Spreadsheet: not available in this build (no LibreOffice SDK found)")
endif()

# larkspire_cad: AutoCAD and MicroStation through automation on Windows; elsewhere neither
# can run.
if(WIN32)
    larkspire_layer(cad FOLDERS hosts/windows_cad USES larkspire_hosts larkspire_com)
else()
    larkspire_layer(cad FOLDERS hosts/no_cad USES larkspire_hosts)
endif()
