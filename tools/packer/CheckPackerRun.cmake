# Runs threematch_pack for one command-line check (see CMakeLists.txt).
#   -DPACKER=program -DARGS=a|b|c -DEXPECT=exit code -DMATCH=regex on stderr -DSECRET=text never shown
#   -DMODE=reproducible: packs ARGS twice (to OUT_A and OUT_B) and requires identical files.
string(REPLACE "|" ";" args "${ARGS}")

if(MODE STREQUAL "reproducible")
  foreach(out IN ITEMS "${OUT_A}" "${OUT_B}")
    file(REMOVE "${out}")
    execute_process(COMMAND "${PACKER}" ${args} --out "${out}" RESULT_VARIABLE code ERROR_VARIABLE err)
    if(NOT code EQUAL 0)
      message(FATAL_ERROR "packing failed (${code}): ${err}")
    endif()
    # Both runs must not share a second: a timestamp leaking in would show.
    execute_process(COMMAND "${CMAKE_COMMAND}" -E sleep 1.1)
  endforeach()
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${OUT_A}" "${OUT_B}" RESULT_VARIABLE same)
  if(NOT same EQUAL 0)
    message(FATAL_ERROR "two packs of the same input differ")
  endif()
  return()
endif()

execute_process(COMMAND "${PACKER}" ${args} RESULT_VARIABLE code ERROR_VARIABLE err OUTPUT_VARIABLE out)
if(NOT code STREQUAL "${EXPECT}")
  message(FATAL_ERROR "expected exit code ${EXPECT}, got ${code}; stderr: ${err}")
endif()
if(NOT err MATCHES "${MATCH}")
  message(FATAL_ERROR "stderr does not match '${MATCH}': ${err}")
endif()
if(SECRET AND (err MATCHES "${SECRET}" OR out MATCHES "${SECRET}"))
  message(FATAL_ERROR "the password was printed")
endif()
