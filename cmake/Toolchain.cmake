set(CMAKE_C_STANDARD 99)
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

# Designated initialisers leave the other members zero on purpose.
add_compile_options(-Wall -Wextra -Wshadow -Wno-missing-field-initializers)
# A fused multiply-add would move rounded coordinates by one from machine to machine.
add_compile_options(-ffp-contract=off)
add_compile_options(-fno-semantic-interposition -ffile-prefix-map=${PROJECT_SOURCE_DIR}/=)

if(KX_WARNINGS_AS_ERRORS)
  add_compile_options(-Werror)
endif()

if(KX_SANITIZERS)
  add_compile_options(-fsanitize=${KX_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${KX_SANITIZERS})
endif()

# The library is instrumented for coverage; only the fuzz targets link libFuzzer's driver.
if(KX_BUILD_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
