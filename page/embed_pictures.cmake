# SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
# SPDX-License-Identifier: GPL-3.0-or-later
# Turns the JPEG strips into C++ byte arrays, so that the program carries its
# pictures without resource files. Called at build time with
# -DOUTPUT=<file.cpp> -DPICTURES=<a;b;...> (each entry name=path).
set(body "// Generated from page/pictures at build time; do not edit.\n#include \"page/picture_bytes.h\"\n\nnamespace tarvek {\n\nnamespace {\n\n")
set(table "")
foreach(entry IN LISTS PICTURES)
  string(REPLACE "=" ";" fields "${entry}")
  list(GET fields 0 name)
  list(GET fields 1 path)
  file(READ "${path}" hex HEX)
  string(LENGTH "${hex}" hexLength)
  math(EXPR size "${hexLength} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(APPEND body "constexpr unsigned char k_${name}[${size}] = {\n    ${bytes}\n};\n\n")
  string(APPEND table "        case PictureId::${name}: return {k_${name}, sizeof k_${name}};\n")
endforeach()
string(APPEND body "}  // namespace\n\nstd::span<const unsigned char> PictureJpegBytes(PictureId picture) {\n    switch (picture) {\n${table}    }\n    return {};\n}\n\n}  // namespace tarvek\n")
file(WRITE "${OUTPUT}.tmp" "${body}")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
