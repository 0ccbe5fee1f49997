# cmake -DLEVELGEN=... -DDATABASE=... -DOUT=... -P ContentDigest.cmake
# Writes a header naming the content digest of the level database, so that --version tells
# which content a binary was built with. The header is only rewritten when the digest changes.
set(digest "none")
if(LEVELGEN AND EXISTS "${DATABASE}")
  execute_process(COMMAND "${LEVELGEN}" --check "${DATABASE}"
    OUTPUT_VARIABLE report ERROR_QUIET RESULT_VARIABLE rc)
  # A content-rule failure is the levelgen_check test's business; the digest still holds.
  if(report MATCHES "content digest: ([0-9a-f]+)")
    set(digest "${CMAKE_MATCH_1}")
  endif()
endif()
set(text "#pragma once\n#define HARF_CONTENT_DIGEST \"${digest}\"\n")
if(EXISTS "${OUT}")
  file(READ "${OUT}" old)
endif()
if(NOT old STREQUAL text)
  file(WRITE "${OUT}" "${text}")
endif()
