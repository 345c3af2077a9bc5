# Design tables: each Table/<name>.txt becomes the AES-256 archive ${THREEMATCH_ASSET_OUT}/Table/<name>.zip
# holding the one entry "<name>.txt", read at run time as the resource "Table/<name>".
set(table_names Text 2_goldbox 4_daily_reward 5_store 8_buyprice 9_gpgs 11_freecoin 13_freeBox)
set(table_dir ${CMAKE_CURRENT_LIST_DIR})
# Configures again when a table file appears or goes, so a table added later is packed too.
file(GLOB table_sources CONFIGURE_DEPENDS ${table_dir}/*.txt)
foreach(name ${table_names})
  set(src ${table_dir}/${name}.txt)
  if(EXISTS ${src})
    threematch_pack_archive(game_tables ${THREEMATCH_ASSET_OUT}/Table/${name}.zip "${THREEMATCH_ZIP_PASSWORD_HEX}"
                            "${name}.txt" ${src})
  else()
    message(STATUS "Table ${name}.txt is missing: Table/${name}.zip is not built and the game reads that table empty")
  endif()
endforeach()
if(TARGET game_tables)
  add_dependencies(game_assets game_tables)
endif()
