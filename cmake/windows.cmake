# What a Windows build takes from sources instead of from the system's packages: SQLite
# from its amalgamation (scripts/test-windows.sh fetches a pinned copy and checks its hash)
# and GoogleTest from the sources Debian ships.

set(LARKSPIRE_SQLITE_AMALGAMATION "" CACHE PATH "Folder holding sqlite3.c and sqlite3.h")
if(NOT EXISTS "${LARKSPIRE_SQLITE_AMALGAMATION}/sqlite3.c")
    message(FATAL_ERROR "A Windows build needs LARKSPIRE_SQLITE_AMALGAMATION naming the folder "
                        "of sqlite3.c (scripts/test-windows.sh prepares it)")
endif()
enable_language(C)
add_library(larkspire_sqlite3 STATIC ${LARKSPIRE_SQLITE_AMALGAMATION}/sqlite3.c)
target_include_directories(larkspire_sqlite3 SYSTEM PUBLIC ${LARKSPIRE_SQLITE_AMALGAMATION})
target_compile_definitions(larkspire_sqlite3 PRIVATE SQLITE_THREADSAFE=1 SQLITE_OMIT_LOAD_EXTENSION)
target_compile_options(larkspire_sqlite3 PRIVATE -w)
add_library(SQLite::SQLite3 ALIAS larkspire_sqlite3)

if(LARKSPIRE_BUILD_TESTS)
    set(LARKSPIRE_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources")
    set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    add_subdirectory(${LARKSPIRE_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
    # GoogleTest defines the GTest:: names of its targets itself.
endif()

# The windows need a static Qt 6 for Windows, which scripts/build-qt-windows.sh builds from
# Debian's sources into a cache folder; LARKSPIRE_QT_WINDOWS names that folder. Its host
# tools (moc, rcc, uic) are the Linux build's own, of the same version.
set(LARKSPIRE_QT_WINDOWS "" CACHE PATH "Install folder of the static Qt for Windows")
if(EXISTS "${LARKSPIRE_QT_WINDOWS}/lib/cmake/Qt6/Qt6Config.cmake")
    list(APPEND CMAKE_FIND_ROOT_PATH ${LARKSPIRE_QT_WINDOWS})
    list(APPEND CMAKE_PREFIX_PATH ${LARKSPIRE_QT_WINDOWS})
    set(QT_HOST_PATH /usr CACHE PATH "")
    set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "")
    # Debian's Qt packages default to leaving the plugins out of a static program; without
    # them it finds no platform to show its windows on.
    set(QT_SKIP_AUTO_PLUGIN_INCLUSION OFF CACHE BOOL "" FORCE)
    set(LARKSPIRE_WINDOWS_GUI ON)
    # Found here, at the top, so that the targets of Qt and of its plugins are known in
    # every folder of the build (the tests import the offscreen platform).
    find_package(Qt6 6.4 REQUIRED COMPONENTS Widgets)
    if(LARKSPIRE_BUILD_TESTS)
        find_package(Qt6 6.4 REQUIRED COMPONENTS Test)
    endif()
else()
    set(LARKSPIRE_BUILD_GUI OFF CACHE BOOL "" FORCE)
endif()

# The office SDK found on this machine is the Linux one; a Windows build would need the SDK
# of a Windows LibreOffice. Without it, the spreadsheet is reported as not available.
set(LARKSPIRE_WITH_CALC OFF CACHE BOOL "" FORCE)

# The compile recurses once for every level of a nested expression (up to 2000 levels, then
# it stops with a message). Linux gives the main thread 8 MB of stack; Windows gives 1 MB
# unless the program asks for more, which was too little for those levels.
add_link_options(-Wl,--stack,8388608)
