# Generated art: the artgen tool draws the atlases into ${THREEMATCH_ASSET_OUT}/Art/.
set(art_out ${THREEMATCH_ASSET_OUT}/Art)
set(art_files ${art_out}/Logo.png ${art_out}/Logo.json ${art_out}/Title.png ${art_out}/Title.json
  ${art_out}/Stage.png ${art_out}/Stage.json ${art_out}/Windows.png ${art_out}/Windows.json
  ${art_out}/Map.png ${art_out}/Map.json ${art_out}/Hud.png ${art_out}/Hud.json
  ${art_out}/Effects.png ${art_out}/Effects.json)
add_custom_command(OUTPUT ${art_files}
  COMMAND threematch_artgen --out ${art_out}
  DEPENDS threematch_artgen
  COMMENT "Drawing the generated art" VERBATIM)
add_custom_target(game_art DEPENDS ${art_files})
add_dependencies(game_assets game_art)
