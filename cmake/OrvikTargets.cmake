# Compiler settings for the project's own targets. Kept per target so that third-party code
# is never built with our warning flags.
function(orvik_target_settings target)
  target_compile_features(${target} PUBLIC cxx_std_20)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow
                                           -Wnon-virtual-dtor
                                           # Results must not depend on fused operations.
                                           -ffp-contract=off)
  # GCC 12 at -O2/-O3 reports overlapping copies inside std::string's own operator+ (GCC bug
  # 105329): a false positive in the library, not in our code, that later releases dropped.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  if(ORVIK_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(ORVIK_BUILD_FUZZ)
    # Coverage feedback for libFuzzer and error detection in everything the target runs.
    target_compile_options(${target} PUBLIC -fsanitize=fuzzer-no-link,address,undefined
                                            -fno-sanitize-recover=undefined)
    target_link_options(${target} PUBLIC -fsanitize=address,undefined)
  endif()
  if(ORVIK_SANITIZE)
    target_compile_options(${target} PUBLIC -fsanitize=address,undefined
                                            -fno-sanitize-recover=undefined
                                            -fno-omit-frame-pointer)
    target_link_options(${target} PUBLIC -fsanitize=address,undefined)
  endif()
endfunction()

# A library of one layer, named after its folder. Sources name headers from the repository
# root ("calc/complex.h"), but a library sees only its own folder and the folders of the
# libraries it links: each layer gets an include directory of its own in the build tree
# that holds a link to its folder alone. An include of a layer above (or beside) fails to
# build.
function(orvik_library target)
  add_library(${target} STATIC ${ARGN})
  get_filename_component(layer ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  set(include_dir ${PROJECT_BINARY_DIR}/layers/${layer})
  file(MAKE_DIRECTORY ${include_dir})
  if(NOT EXISTS ${include_dir}/${layer})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${include_dir}/${layer} SYMBOLIC)
  endif()
  target_include_directories(${target} PUBLIC ${include_dir})
  orvik_target_settings(${target})
endfunction()
