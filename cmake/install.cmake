# cmake --install build --prefix DIR: the programs and tools in DIR/bin, their data in
# DIR/share/webgraphics (found there from the programs' own location), the desktop entries,
# file types and icon where the desktop looks for them.
set(WG_INSTALL_DATA share/webgraphics)
foreach(program btnforge barsmith vnbtool sbptool)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION bin)
  endif()
endforeach()
# The navbar program's player: beside the program, where it looks for it.
if(TARGET barsmith)
  install(DIRECTORY ${WG_BIN_DIR}/player/ DESTINATION bin/player)
endif()
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/ DESTINATION ${WG_INSTALL_DATA}
  PATTERN desktop EXCLUDE
  PATTERN README.md EXCLUDE)
# The template library the build generates (every standard category with its thumbnails) and
# an empty folder for the user's own templates.
install(DIRECTORY ${WG_BIN_DIR}/templates/ DESTINATION ${WG_INSTALL_DATA}/templates)
install(DIRECTORY DESTINATION ${WG_INSTALL_DATA}/templates/usr)
install(FILES ${CMAKE_SOURCE_DIR}/data/desktop/program-files.xml
  DESTINATION share/mime/packages RENAME webgraphics.xml)
foreach(program btnforge barsmith)
  if(TARGET ${program})
    install(FILES ${CMAKE_SOURCE_DIR}/data/desktop/${program}.desktop DESTINATION share/applications)
  endif()
endforeach()

# The button program's icon: its default button, drawn by the build's own renderer.
if(TARGET btnforge AND TARGET vnbtool)
  set(icon ${CMAKE_BINARY_DIR}/icons/btnforge.png)
  add_custom_command(OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons
    COMMAND ${WG_RUN_TOOL} $<TARGET_FILE:vnbtool> render "${CMAKE_SOURCE_DIR}/data/templates/std/Vava 1/tmp1.vnb" ${icon}
    DEPENDS vnbtool "${CMAKE_SOURCE_DIR}/data/templates/std/Vava 1/tmp1.vnb")
  add_custom_target(wg_icons ALL DEPENDS ${icon})
  install(FILES ${icon} DESTINATION share/pixmaps)
endif()

# An install into an empty prefix, run from there (needs an X server: label gui).
if(TARGET btnforge AND TARGET sbptool AND NOT WG_FUZZ)
  wg_outside_test(NAME install_test SCRIPT ${CMAKE_SOURCE_DIR}/tools/install_check/install_test.py
    ENV NO_AT_BRIDGE=1 GDK_BACKEND=x11)
endif()
