# Writes a C++ source holding the bytes of every form resource given in
# RESOURCES (a ;-list of paths) and FindEmbeddedFormResource over them.
# Run with: cmake -DOUTPUT=<file.cpp> -DRESOURCES=<list> -P EmbedFormResources.cmake
include(${CMAKE_CURRENT_LIST_DIR}/EmbedBytes.cmake)
set(body "// Generated from resources/*.dfm; do not edit.\n#include \"resources/FormResources.h\"\n\n#include <strings.h>\n\nnamespace {\n")
set(table "")
set(index 0)
foreach(path IN LISTS RESOURCES)
  get_filename_component(file_name "${path}" NAME)
  get_filename_component(class_name "${path}" NAME_WE)
  qs_embed_bytes("${path}" bytes size)
  string(APPEND body "const char kResource${index}[] = {${bytes}0};\n")
  string(APPEND table "    {\"${class_name}\", \"${file_name}\", kResource${index}, ${size}},\n")
  math(EXPR index "${index} + 1")
endforeach()
string(APPEND body "const TEmbeddedFormResource kResources[] = {\n${table}    {nullptr, nullptr, nullptr, 0},\n};\n}  // namespace\n\n")
string(APPEND body "const TEmbeddedFormResource* FindEmbeddedFormResource(const std::string& className) {\n  for (const TEmbeddedFormResource* r = kResources; r->ClassName; ++r)\n    if (strcasecmp(r->ClassName, className.c_str()) == 0) return r;\n  return nullptr;\n}\n")
file(WRITE "${OUTPUT}" "${body}")
