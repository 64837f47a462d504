# cmake -DSRC=file -DDST=file.cpp -DNAME=Function -P embed_text.cmake
# Writes a C++ source whose function lark::NAME() gives the bytes of SRC, so that the
# program carries a copy of a data file in itself.
file(READ ${SRC} bytes HEX)
string(LENGTH "${bytes}" hex_length)
math(EXPR length "${hex_length} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${bytes}")
# Lines of a reasonable length for the compiler's diagnostics.
string(REGEX REPLACE "(('[^']*',){32})" "\\1\n" bytes "${bytes}")
file(WRITE ${DST}.new
    "// Made by cmake/embed_text.cmake from ${SRC}; not to be edited.\n"
    "#include <string_view>\n"
    "namespace lark {\n"
    "namespace {\n"
    "constexpr char kBytes[] = {\n${bytes}'\\0'};\n"
    "}  // namespace\n"
    "std::string_view ${NAME}() {\n"
    "    return std::string_view(kBytes, ${length});\n"
    "}\n"
    "}  // namespace lark\n")
file(COPY_FILE ${DST}.new ${DST} ONLY_IF_DIFFERENT)
file(REMOVE ${DST}.new)
