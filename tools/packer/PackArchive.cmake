# threematch_pack_archive(TARGET_NAME OUTPUT PASSWORD_HEX ENTRY_NAME INPUTS...)
#
# Packs INPUTS into the AES-256 zip OUTPUT at build time with threematch_pack. PASSWORD_HEX is the
# game's zip password setting. ENTRY_NAME names the entry of a single input; pass "" to name every
# entry after its file. TARGET_NAME is made (built by default) on the first call; later calls from
# the same folder add their archive to it. The archive is rebuilt when an input or the packer changes.
function(threematch_pack_archive TARGET_NAME OUTPUT PASSWORD_HEX ENTRY_NAME)
  set(inputs ${ARGN})
  if(NOT inputs)
    message(FATAL_ERROR "threematch_pack_archive(${TARGET_NAME}): no inputs for ${OUTPUT}")
  endif()
  list(TRANSFORM inputs PREPEND "${CMAKE_CURRENT_SOURCE_DIR}/" REGEX "^[^/]")
  get_filename_component(output "${OUTPUT}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_BINARY_DIR}")

  set(name_args)
  if(NOT ENTRY_NAME STREQUAL "")
    list(LENGTH inputs input_count)
    if(NOT input_count EQUAL 1)
      message(FATAL_ERROR "threematch_pack_archive(${TARGET_NAME}): ENTRY_NAME needs exactly one input")
    endif()
    set(name_args --name "${ENTRY_NAME}")
  endif()

  get_filename_component(output_name "${output}" NAME)
  add_custom_command(
    OUTPUT "${output}"
    COMMAND threematch_pack --password-hex "${PASSWORD_HEX}" --out "${output}" ${name_args} ${inputs}
    DEPENDS ${inputs} threematch_pack
    COMMENT "Packing ${output_name}"
    VERBATIM)

  if(TARGET ${TARGET_NAME})
    target_sources(${TARGET_NAME} PRIVATE "${output}")
  else()
    add_custom_target(${TARGET_NAME} ALL DEPENDS "${output}")
  endif()
endfunction()
