#pragma once
// The alphabet of function names: digits, the Latin letters with the accented letters
// á é í ó ö ő ú ü ű of the code page, and the underscore.

namespace lark {

// True for a byte of that alphabet, in either case (names are compared in lower case).
bool IsIdentifierByte(char c);

}  // namespace lark
