# Tests of the tools that work on files from outside, run as scripts against build/bin.
if(TARGET vnbtool AND TARGET vnbtemplate AND NOT WG_FUZZ)
  add_test(NAME vnbtool_test COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/vnbtool/vnbtool_test.sh
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/vnbtool)
  set_tests_properties(vnbtool_test PROPERTIES
    ENVIRONMENT "WG_SOURCE_DIR=${CMAKE_SOURCE_DIR};WG_BIN_DIR=${WG_BIN_DIR}")
endif()
if(TARGET vnbtool AND NOT WG_FUZZ)
  foreach(t render compose export controls)
    add_test(NAME vnbtool_${t}_test COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/vnbtool/${t}_test.sh
      WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/vnbtool)
    set_tests_properties(vnbtool_${t}_test PROPERTIES
      ENVIRONMENT "WG_SOURCE_DIR=${CMAKE_SOURCE_DIR};WG_BIN_DIR=${WG_BIN_DIR}")
  endforeach()
endif()
if(TARGET vnbtool AND NOT WG_FUZZ)
  add_test(NAME vnbtool_load_test COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/vnbtool/load_test.sh
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/vnbtool)
  set_tests_properties(vnbtool_load_test PROPERTIES
    ENVIRONMENT "WG_SOURCE_DIR=${CMAKE_SOURCE_DIR};WG_BIN_DIR=${WG_BIN_DIR}")
endif()
if(TARGET vnbtool AND TARGET sbptool AND NOT WG_FUZZ)
  add_test(NAME outputs_check_test COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/outputs_check/outputs_test.sh)
  set_tests_properties(outputs_check_test PROPERTIES
    ENVIRONMENT "WG_SOURCE_DIR=${CMAKE_SOURCE_DIR};WG_BIN_DIR=${WG_BIN_DIR}")
endif()
