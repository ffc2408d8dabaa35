# Run by zz_embed_file: writes OUTPUT, a C++ source that holds INPUT's bytes.
file(READ ${INPUT} hex HEX)
get_filename_component(inputName ${INPUT} NAME)
string(LENGTH "${hex}" hexLength)
math(EXPR byteCount "${hexLength} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "((0x..,){16})" "\\1\n" bytes "${bytes}")
file(WRITE ${OUTPUT} "// Generated from ${inputName}; edit that file instead.\n#include <string_view>\n\nnamespace ${NAMESPACE} {\nnamespace {\nconstexpr unsigned char kBytes[] = {\n${bytes}0};\n}  // namespace\nextern const std::string_view ${VARIABLE};\nconst std::string_view ${VARIABLE}{reinterpret_cast<const char*>(kBytes), ${byteCount}};\n}  // namespace ${NAMESPACE}\n")
