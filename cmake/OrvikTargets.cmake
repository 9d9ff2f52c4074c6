# Compiler settings for the project's own targets. Kept per target so that third-party code
# is never built with our warning flags.
function(orvik_target_settings target)
  target_compile_features(${target} PUBLIC cxx_std_20)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow
                                           -Wnon-virtual-dtor
                                           # Results must not depend on fused operations.
                                           -ffp-contract=off)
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

# A library of one layer; its sources name their headers from the repository root
# ("calc/complex.h").
function(orvik_library target)
  add_library(${target} STATIC ${ARGN})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  orvik_target_settings(${target})
endfunction()
