# A short run of a program is mostly the dynamic loader's work: the relocations of the C++
# runtime, ICU and pugixml were two thirds of `torvane-cli --version`'s instructions. A Release
# build on Linux links them into the program; the sanitizers keep the shared runtime they hook,
# and the Qt program shares the C++ runtime and ICU with Qt.
function(torvane_link_statically target)
  if(WIN32 OR NOT CMAKE_BUILD_TYPE STREQUAL "Release" OR TORVANE_SANITIZE OR TORVANE_SANITIZE_THREADS)
    return()
  endif()
  find_package(pugixml QUIET)
  if(NOT TORVANE_ICU_UC_STATIC OR NOT TARGET pugixml::static)
    message(STATUS "${target}: no static ICU or pugixml, linked against the shared libraries")
    return()
  endif()
  set_target_properties(${target} PROPERTIES TORVANE_STATIC_LIBRARIES ON)
  target_link_options(${target} PRIVATE -static-libstdc++ -static-libgcc)
endfunction()
