# Board art: the boardart tool draws every piece and panel sprite described in BoardArt.txt into the
# atlases ${THREEMATCH_ASSET_OUT}/Board/Items and Board/Panels (PNG + JSON), with previews in the build folder.
set(board_art_out ${THREEMATCH_ASSET_OUT}/Board)
set(board_art_src ${CMAKE_CURRENT_LIST_DIR}/BoardArt.txt)
set(board_art_preview ${CMAKE_BINARY_DIR}/boardart_preview)
set(board_art_files ${board_art_out}/Items.png ${board_art_out}/Items.json ${board_art_out}/Panels.png
                    ${board_art_out}/Panels.json)
add_custom_command(OUTPUT ${board_art_files}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${board_art_preview}
  COMMAND threematch_boardart --in ${board_art_src} --out ${board_art_out} --preview ${board_art_preview}
  DEPENDS threematch_boardart ${board_art_src}
  COMMENT "Drawing the board art" VERBATIM)
add_custom_target(game_board_art DEPENDS ${board_art_files})
add_dependencies(game_assets game_board_art)
