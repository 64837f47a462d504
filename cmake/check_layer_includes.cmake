# The check that keeps the layers apart (run with cmake -P; see src/CMakeLists.txt).
#
# Every file of a layer is read for its #include lines. An include that names a header of
# src must name one of the headers the layer may see (its own and those of the layers it
# uses), by its path from src; anything else (the system's headers, Qt's, the office's
# generated ones) is not ours to check. A wrong-way include fails with the file and line
# of the include, as a compiler's error does.
#
#   -DLAYERS=<name>[,name]   the layers whose headers the files may include
#   -DSOURCE_ROOT=<src>      the folder the includes are written from
#   -DVISIBLE=<file>[,file]  the headers each layer may see, one path from src a line
#   -DHIDDEN=<file>[,file]   headers of the layers used that a layer hides from its files,
#                            for the message (optional)
#   -DFILES=<file>           the files to check, one absolute path a line
#   -DSTAMP=<file>           touched when every include holds (optional)

cmake_minimum_required(VERSION 3.22)

foreach(variable LAYERS SOURCE_ROOT VISIBLE FILES)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "check_layer_includes: -D${variable}=... is missing")
    endif()
endforeach()

string(REPLACE "," ";" visible_files "${VISIBLE}")
set(visible_headers)
foreach(visible_file ${visible_files})
    file(STRINGS ${visible_file} headers)
    list(APPEND visible_headers ${headers})
endforeach()
string(REPLACE "," " or larkspire_" layer_names "larkspire_${LAYERS}")
set(hidden_headers)
if(DEFINED HIDDEN)
    string(REPLACE "," ";" hidden_files "${HIDDEN}")
    foreach(hidden_file ${hidden_files})
        file(STRINGS ${hidden_file} headers)
        list(APPEND hidden_headers ${headers})
    endforeach()
endif()
file(STRINGS ${FILES} checked_files)

# The line number of the first line of `file` that is exactly `text`.
function(line_of file text out)
    file(READ ${file} content)
    string(FIND "${content}" "${text}" at)
    set(number 1)
    if(at GREATER 0)
        string(SUBSTRING "${content}" 0 ${at} before)
        string(REGEX MATCHALL "\n" breaks "${before}")
        list(LENGTH breaks count)
        math(EXPR number "${count} + 1")
    endif()
    set(${out} ${number} PARENT_SCOPE)
endfunction()

set(faults 0)
foreach(file ${checked_files})
    get_filename_component(folder ${file} DIRECTORY)
    file(STRINGS ${file} include_lines ENCODING UTF-8
         REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"][^>\"]+[>\"]")
    foreach(line ${include_lines})
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]+)[>\"].*" "\\1;\\2"
               parts "${line}")
        list(GET parts 0 quote)
        list(GET parts 1 name)
        # Where the compiler finds it: a quoted name beside the including file first.
        set(header "")
        set(beside FALSE)
        if(quote STREQUAL "\"" AND EXISTS ${folder}/${name})
            file(REAL_PATH ${folder}/${name} header)
            set(beside TRUE)
        elseif(EXISTS ${SOURCE_ROOT}/${name})
            file(REAL_PATH ${SOURCE_ROOT}/${name} header)
        endif()
        if(header STREQUAL "")
            continue()  # not a file of src
        endif()
        file(RELATIVE_PATH from_root ${SOURCE_ROOT} ${header})
        if(from_root MATCHES "^\\.\\./")
            continue()  # beside a file outside src
        endif()
        set(fault "")
        if(beside AND NOT from_root STREQUAL name)
            set(fault "includes \"${name}\" by its own folder: write \"${from_root}\", its path from src")
        elseif(from_root IN_LIST hidden_headers)
            set(fault "\"${from_root}\" is not a header of ${layer_names}: the layer hides it (HIDE in src/CMakeLists.txt)")
        elseif(NOT from_root IN_LIST visible_headers)
            set(fault "\"${from_root}\" is not a header of ${layer_names} or of a layer it uses")
        endif()
        if(NOT fault STREQUAL "")
            line_of(${file} "${line}" number)
            message("${file}:${number}: error: ${fault}")
            math(EXPR faults "${faults} + 1")
        endif()
    endforeach()
endforeach()

if(faults GREATER 0)
    message(FATAL_ERROR "${layer_names}: ${faults} include(s) against the layers "
                        "(docs/DEVELOPING.md, Layers and the workbench)")
endif()
if(DEFINED STAMP)
    file(TOUCH ${STAMP})
endif()
