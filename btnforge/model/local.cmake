# Exact single-precision results: no fused multiply-add contraction in the renderer.
target_compile_options(bf_model PRIVATE -ffp-contract=off)

# The texture maps (btnforge/res/texture_maps.bin, made by tools/texgen) become a byte array
# compiled into the library.
set(maps_bin ${CMAKE_SOURCE_DIR}/btnforge/res/texture_maps.bin)
set(maps_cpp ${CMAKE_CURRENT_BINARY_DIR}/texture_maps_data.cpp)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${maps_bin})
if(NOT EXISTS ${maps_cpp} OR ${maps_bin} IS_NEWER_THAN ${maps_cpp})
  file(READ ${maps_bin} hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "((0x..,){32})" "\\1\n" bytes "${bytes}")
  file(WRITE ${maps_cpp}
    "// Generated from btnforge/res/texture_maps.bin; do not edit.\n"
    "#include <cstdint>\n"
    "extern const uint8_t kTextureMapsData[];\n"
    "alignas(64) const uint8_t kTextureMapsData[] = {\n${bytes}\n};\n"
    "extern const unsigned long kTextureMapsSize;\n"
    "const unsigned long kTextureMapsSize = sizeof(kTextureMapsData);\n")
endif()
target_sources(bf_model PRIVATE ${maps_cpp})

find_package(Threads REQUIRED)
target_link_libraries(bf_model PUBLIC Threads::Threads)
