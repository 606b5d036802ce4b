# Makes the shipped template library: each design DESIGNS/<category>.vnb becomes the category
# OUT/std/<category> with its 21 variants, through `vnbtool template`; OUT/usr is made empty.
file(GLOB designs "${DESIGNS}/*.vnb")
foreach(design IN LISTS designs)
  get_filename_component(category "${design}" NAME_WE)
  execute_process(COMMAND "${VNBTOOL}" template "${design}" "${OUT}/std/${category}" RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "template library: ${category} failed")
  endif()
endforeach()
file(MAKE_DIRECTORY "${OUT}/usr")
