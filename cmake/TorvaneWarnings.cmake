# One place for the flags every target of ours shares.
add_library(torvane_flags INTERFACE)
target_compile_options(torvane_flags INTERFACE -Wall -Wextra -Wpedantic)
# GCC 12 at -O2 and above takes std::string's own copies for overlapping ones wherever a
# literal is put before a string (GCC bug 105329); AddressSanitizer still checks real overlaps.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
   AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(torvane_flags INTERFACE -Wno-restrict)
endif()
if(TORVANE_WERROR)
  target_compile_options(torvane_flags INTERFACE -Werror)
endif()
if(TORVANE_SANITIZE)
  target_compile_options(torvane_flags INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                 -fno-sanitize-recover=undefined)
  target_link_options(torvane_flags INTERFACE -fsanitize=address,undefined)
endif()
if(TORVANE_SANITIZE_THREADS)
  target_compile_options(torvane_flags INTERFACE -fsanitize=thread)
  target_link_options(torvane_flags INTERFACE -fsanitize=thread)
endif()
