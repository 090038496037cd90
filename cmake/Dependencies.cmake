find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(KX_LIBRARIES REQUIRED IMPORTED_TARGET cairo fontconfig freetype2 libjpeg libpng zlib)

add_library(kxsdk_dependencies INTERFACE)
target_link_libraries(kxsdk_dependencies INTERFACE PkgConfig::KX_LIBRARIES Threads::Threads)
