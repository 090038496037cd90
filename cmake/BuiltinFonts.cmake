# The bitmap device's five fixed-cell fonts are rendered at build time from a free monospace font.
find_file(KX_BUILTIN_FONT_FILE LiberationMono-Regular.ttf
  PATHS /usr/share/fonts /usr/local/share/fonts
  PATH_SUFFIXES truetype/liberation truetype/liberation2 liberation TTF
  REQUIRED)
pkg_check_modules(KX_FREETYPE REQUIRED IMPORTED_TARGET freetype2)
add_executable(kx_builtin_fonts tools/builtin_fonts/generate.cpp)
target_link_libraries(kx_builtin_fonts PRIVATE PkgConfig::KX_FREETYPE)
set(KX_BUILTIN_FONT_SOURCE ${CMAKE_CURRENT_BINARY_DIR}/generated/builtin_font_data.cpp)
add_custom_command(OUTPUT ${KX_BUILTIN_FONT_SOURCE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/generated
  COMMAND kx_builtin_fonts ${KX_BUILTIN_FONT_FILE} ${KX_BUILTIN_FONT_SOURCE}
  DEPENDS kx_builtin_fonts ${KX_BUILTIN_FONT_FILE}
  COMMENT "Rendering the built-in bitmap fonts")
