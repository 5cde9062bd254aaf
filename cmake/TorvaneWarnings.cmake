# One place for the flags every target of ours shares.
add_library(torvane_flags INTERFACE)
target_compile_options(torvane_flags INTERFACE -Wall -Wextra -Wpedantic)
if(TORVANE_WERROR)
  target_compile_options(torvane_flags INTERFACE -Werror)
endif()
if(TORVANE_SANITIZE)
  target_compile_options(torvane_flags INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                 -fno-sanitize-recover=undefined)
  target_link_options(torvane_flags INTERFACE -fsanitize=address,undefined)
endif()
