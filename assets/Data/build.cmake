# Odds tables: Stage/Item/<name>.json becomes the AES-256 archive ${THREEMATCH_ASSET_OUT}/Data/Stage/Item/<name>.zip
# holding "<name>.txt" (the name the editor saves under), read at run time as "Data/Stage/Item/<name>".
set(data_dir ${CMAKE_CURRENT_LIST_DIR})
foreach(name MysteryData S_TreeData)
  threematch_pack_archive(game_odds_tables ${THREEMATCH_ASSET_OUT}/Data/Stage/Item/${name}.zip
                          "${THREEMATCH_ZIP_PASSWORD_HEX}" "${name}.txt" ${data_dir}/Stage/Item/${name}.json)
endforeach()
add_dependencies(game_assets game_odds_tables)

# The kind template table is plain JSON, read as "Data/Templates/KindTemplates.json".
set(kind_templates_out ${THREEMATCH_ASSET_OUT}/Data/Templates/KindTemplates.json)
add_custom_command(OUTPUT ${kind_templates_out}
                   COMMAND ${CMAKE_COMMAND} -E copy_if_different ${data_dir}/Templates/KindTemplates.json ${kind_templates_out}
                   DEPENDS ${data_dir}/Templates/KindTemplates.json
                   COMMENT "Copying Data/Templates/KindTemplates.json" VERBATIM)
add_custom_target(game_kind_templates DEPENDS ${kind_templates_out})
add_dependencies(game_assets game_kind_templates)

# Stages of the map: Stage/<n>.json becomes ${THREEMATCH_ASSET_OUT}/Data/Stage/<n>.zip holding "<n>.txt",
# read at run time as "Data/Stage/<n>" (DataManager::LoadStage).
file(GLOB stage_files CONFIGURE_DEPENDS ${data_dir}/Stage/*.json)
foreach(stage_file ${stage_files})
  get_filename_component(stage_name ${stage_file} NAME_WE)
  if(stage_name MATCHES "^[0-9]+$")
    threematch_pack_archive(game_stages ${THREEMATCH_ASSET_OUT}/Data/Stage/${stage_name}.zip
                            "${THREEMATCH_ZIP_PASSWORD_HEX}" "${stage_name}.txt" ${stage_file})
  endif()
endforeach()
if(TARGET game_stages)
  add_dependencies(game_assets game_stages)
endif()
