# Project files from outside: independent struct-built files through sbptool.
if(NOT WG_FUZZ)
  add_test(NAME sbp_files_test COMMAND /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/sbp_files_test.py
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
  set_tests_properties(sbp_files_test PROPERTIES ENVIRONMENT "WG_SOURCE_DIR=${CMAKE_SOURCE_DIR};WG_BIN_DIR=${WG_BIN_DIR}")
endif()

# Movies played in Ruffle inside headless Chromium: pixels, hover, links and filters.
if(NOT WG_FUZZ)
  add_test(NAME movie_player_test COMMAND node ${CMAKE_CURRENT_SOURCE_DIR}/player/player_test.mjs
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
  set_tests_properties(movie_player_test PROPERTIES LABELS player TIMEOUT 300
    ENVIRONMENT "WG_SOURCE_DIR=${CMAKE_SOURCE_DIR};WG_BIN_DIR=${WG_BIN_DIR}")
endif()

# The exported sample page without a player: the links list in the bar's place.
if(NOT WG_FUZZ)
  add_test(NAME sample_page_player_test COMMAND node ${CMAKE_CURRENT_SOURCE_DIR}/player/sample_page_test.mjs
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
  set_tests_properties(sample_page_player_test PROPERTIES LABELS player TIMEOUT 300
    ENVIRONMENT "WG_SOURCE_DIR=${CMAKE_SOURCE_DIR};WG_BIN_DIR=${WG_BIN_DIR}")
endif()

# The web export's pages in the player: the library's templates and a bar with links.
if(NOT WG_FUZZ)
  add_test(NAME export_player_test COMMAND node ${CMAKE_CURRENT_SOURCE_DIR}/player/export_player_test.mjs
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
  set_tests_properties(export_player_test PROPERTIES LABELS player TIMEOUT 300
    ENVIRONMENT "WG_SOURCE_DIR=${CMAKE_SOURCE_DIR};WG_BIN_DIR=${WG_BIN_DIR}")
endif()
