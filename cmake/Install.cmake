# `cmake --install` gives the library, its headers, a CMake package (find_package(kxsdk) and kxsdk::kxsdk) and
# kxsdk.pc for pkg-config.
include(CMakePackageConfigHelpers)

set(KX_PACKAGE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/kxsdk)

install(TARGETS kxsdk EXPORT kxsdk-targets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY include/kxsdk DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} FILES_MATCHING PATTERN "*.h")
install(EXPORT kxsdk-targets NAMESPACE kxsdk:: DESTINATION ${KX_PACKAGE_DIR})

configure_package_config_file(cmake/kxsdk-config.cmake.in ${PROJECT_BINARY_DIR}/kxsdk-config.cmake
  INSTALL_DESTINATION ${KX_PACKAGE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/kxsdk-config-version.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/kxsdk-config.cmake ${PROJECT_BINARY_DIR}/kxsdk-config-version.cmake
  DESTINATION ${KX_PACKAGE_DIR})

# The library links its dependencies itself, so a host needs only -lkxsdk. The prefix is found from where the
# file lies, so an installed tree can be moved.
file(RELATIVE_PATH KX_PC_PREFIX /${CMAKE_INSTALL_LIBDIR}/pkgconfig /)
# The path to the root ends in a slash ("../../"), which would give the paths below a doubled one.
string(REGEX REPLACE "/+$" "" KX_PC_PREFIX "${KX_PC_PREFIX}")
configure_file(cmake/kxsdk.pc.in ${PROJECT_BINARY_DIR}/kxsdk.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/kxsdk.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
