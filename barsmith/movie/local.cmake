# Project files from outside: independent struct-built files through sbptool.
if(NOT WG_FUZZ)
  add_test(NAME sbp_files_test COMMAND /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/sbp_files_test.py
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
  set_tests_properties(sbp_files_test PROPERTIES ENVIRONMENT "WG_SOURCE_DIR=${CMAKE_SOURCE_DIR};WG_BIN_DIR=${WG_BIN_DIR}")
endif()

# Node tests in headless Chromium, with Ruffle where a movie plays: the movies (pixels, hover,
# links and filters), the exported sample page without a player (the links list in the bar's
# place), and the web export's pages with the player (the library's templates and a bar with
# links).
if(NOT WG_FUZZ)
  foreach(test movie_player_test:player_test sample_page_player_test:sample_page_test
               export_player_test:export_player_test)
    string(REPLACE ":" ";" parts ${test})
    list(GET parts 0 name)
    list(GET parts 1 script)
    add_test(NAME ${name} COMMAND node ${CMAKE_CURRENT_SOURCE_DIR}/player/${script}.mjs
      WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
    set_tests_properties(${name} PROPERTIES LABELS player TIMEOUT 300
      ENVIRONMENT "WG_SOURCE_DIR=${CMAKE_SOURCE_DIR};WG_BIN_DIR=${WG_BIN_DIR}")
  endforeach()
endif()
