# Tests that drive a program from outside, written in Python. The shared helpers are the
# package common.ui.testing (and the test folders' own modules, e.g. barsmith.ui.project_texts),
# found through PYTHONPATH; the programs' command ids come from the module product_ids, written
# here from the programs' own command tables; the windows' control ids from common.ui.testing's
# window_controls, kept by hand, and the tool windows' up-downs from `vnbtool windows`.

# product_ids.py: one class per program with the named codes of its command table (the first
# `enum : int { Name = number, ... }` in each header). Written again whenever a header changes.
set(WG_PYTHON_DIR ${CMAKE_BINARY_DIR}/python)
function(wg_write_product_ids)
  set(out "# Written by cmake/outside_tests.cmake from the programs' command tables; do not edit.\n")
  foreach(pair "btnforge:btnforge/app/command_table.h" "barsmith:barsmith/app/menu_commands.h")
    string(REPLACE ":" ";" parts ${pair})
    list(GET parts 0 program)
    list(GET parts 1 header)
    set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${header})
    file(READ ${CMAKE_SOURCE_DIR}/${header} text)
    string(REGEX MATCH "enum : int {[^}]*}" block "${text}")
    string(REGEX MATCHALL "[A-Za-z_][A-Za-z_0-9]* = [0-9]+" rows "${block}")
    if(NOT rows)
      message(FATAL_ERROR "No command codes found in ${header}")
    endif()
    string(APPEND out "\n\nclass ${program}:\n    \"\"\"The command codes of ${header}.\"\"\"\n")
    foreach(row IN LISTS rows)
      string(APPEND out "    ${row}\n")
    endforeach()
  endforeach()
  file(CONFIGURE OUTPUT ${WG_PYTHON_DIR}/product_ids.py CONTENT "${out}" @ONLY)
endfunction()
wg_write_product_ids()

# wg_outside_test(NAME name SCRIPT file.py [ARGS ...] [TIMEOUT seconds] [OWN_DISPLAY] [ENV ...])
# One test run by python3 (label gui, alone: it reads the screen back). OWN_DISPLAY: on a display
# of its own that never resets and its own D-Bus session with the accessibility bus and registry
# (Debian: at-spi2-core, python3-pyatspi); left out where these are missing. On a display shared
# with earlier accessibility sessions a program at times joined a stale accessibility bus; the
# server would reset when the bus launcher, its only client, leaves, and a program opening the
# display meanwhile would fail to start.
find_program(WG_DBUS_RUN_SESSION dbus-run-session)
function(wg_outside_test)
  cmake_parse_arguments(T "OWN_DISPLAY" "NAME;SCRIPT;TIMEOUT" "ARGS;ENV" ${ARGN})
  if(WG_FUZZ)
    return()
  endif()
  set(command /usr/bin/python3 ${T_SCRIPT} ${T_ARGS})
  if(T_OWN_DISPLAY)
    if(NOT WG_DBUS_RUN_SESSION OR NOT EXISTS /usr/libexec/at-spi-bus-launcher)
      return()
    endif()
    set(command xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ${WG_DBUS_RUN_SESSION} -- ${command})
  endif()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  add_test(NAME ${T_NAME} COMMAND ${command})
  set(env "WG_SOURCE_DIR=${CMAKE_SOURCE_DIR};WG_BIN_DIR=${WG_BIN_DIR};PYTHONPATH=${CMAKE_SOURCE_DIR}:${WG_PYTHON_DIR}")
  list(APPEND env ${T_ENV})
  set_tests_properties(${T_NAME} PROPERTIES LABELS gui TIMEOUT ${T_TIMEOUT} RUN_SERIAL TRUE ENVIRONMENT "${env}")
endfunction()
