# Tests of the tools that work on files from outside, run as scripts against build/bin.
if(TARGET vnbtool AND TARGET vnbtemplate AND NOT WG_FUZZ)
  add_test(NAME vnbtool_test COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/vnbtool/vnbtool_test.sh
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/vnbtool)
  set_tests_properties(vnbtool_test PROPERTIES
    ENVIRONMENT "WG_SOURCE_DIR=${CMAKE_SOURCE_DIR};WG_BIN_DIR=${WG_BIN_DIR}")
endif()
if(TARGET vnbtool AND NOT WG_FUZZ)
  foreach(t render compose export template controls)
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
# The shipped template library, made from the designs vnbtemplate holds into the build's copy
# of data/ (the source tree keeps only the default design, Vava 1/tmp1.vnb).
if(TARGET vnbtool AND TARGET vnbtemplate AND NOT WG_FUZZ)
  set(designs ${CMAKE_BINARY_DIR}/template_designs)
  add_custom_command(OUTPUT ${WG_BIN_DIR}/templates/std/Vava\ 1/img21.gif
    COMMAND ${CMAKE_COMMAND} -E make_directory ${designs}
    COMMAND ${WG_RUN_TOOL} $<TARGET_FILE:vnbtemplate> --library ${designs}
    COMMAND ${WG_RUN_TOOL} ${CMAKE_COMMAND} -DVNBTOOL=$<TARGET_FILE:vnbtool> -DDESIGNS=${designs} -DOUT=${WG_BIN_DIR}/templates
            -P ${CMAKE_CURRENT_SOURCE_DIR}/vnbtemplate/build_library.cmake
    DEPENDS vnbtemplate vnbtool ${CMAKE_CURRENT_SOURCE_DIR}/vnbtemplate/build_library.cmake
    COMMENT "Making the template library")
  add_custom_target(template_library ALL DEPENDS ${WG_BIN_DIR}/templates/std/Vava\ 1/img21.gif)
  add_dependencies(template_library copy_data)
  if(TARGET bf_app_test)
    add_dependencies(bf_app_test template_library)
  endif()
endif()
