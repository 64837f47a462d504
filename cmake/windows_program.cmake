# The Windows program around the windows: larkspire-window.dll beside larkspire.exe, which
# holds the static Qt and is loaded with LoadLibraryW only to show a window (as the .so is
# on Linux), and the program's icon, version and manifest.

# Only the three entries of app/window_entry.cpp leave the DLL; the C++ runtime is its own.
target_link_options(larkspire_window_module PRIVATE -static -static-libgcc -static-libstdc++)
# The windows platform and its native style.
qt_import_plugins(larkspire_window_module
    INCLUDE Qt6::QWindowsIntegrationPlugin Qt6::QWindowsVistaStylePlugin)

# The icon Explorer and the Start menu show, the version Explorer's properties show, and
# the manifest: per-monitor DPI awareness and the common controls of the native dialogs.
configure_file(${CMAKE_SOURCE_DIR}/packaging/windows/larkspire.rc.in
    ${CMAKE_BINARY_DIR}/larkspire.rc @ONLY)
target_sources(larkspire PRIVATE ${CMAKE_BINARY_DIR}/larkspire.rc)

# The main window's start against a minimal Qt main window, under Wine
# (bench/windows-window-start.sh runs both).
add_executable(window_start_bench ${CMAKE_SOURCE_DIR}/bench/window/window_start_bench.cpp)
target_link_libraries(window_start_bench PRIVATE larkspire_gui)
add_executable(minimal_window_bench ${CMAKE_SOURCE_DIR}/bench/window/minimal_window_bench.cpp)
target_link_libraries(minimal_window_bench PRIVATE Qt6::Widgets)
set_target_properties(window_start_bench minimal_window_bench PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
