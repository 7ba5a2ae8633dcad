find_package(PkgConfig REQUIRED)

# Makes the target deps::<name> from pkg-config modules. Only their include folders and libraries
# are taken: a stray definition would stop a target from sharing the precompiled header.
function(skeinora_dependency name)
  pkg_check_modules(${name} REQUIRED QUIET ${ARGN})
  add_library(deps::${name} INTERFACE IMPORTED)
  target_include_directories(deps::${name} INTERFACE ${${name}_INCLUDE_DIRS})
  target_link_libraries(deps::${name} INTERFACE ${${name}_LINK_LIBRARIES})
endfunction()

skeinora_dependency(benchmark benchmark)
skeinora_dependency(curl libcurl)
skeinora_dependency(expat expat)
skeinora_dependency(ffmpeg libavcodec libavformat libavutil libswscale)
skeinora_dependency(fmt fmt)
skeinora_dependency(fontconfig fontconfig)
skeinora_dependency(gles glesv2)
skeinora_dependency(gtest gmock gtest)
skeinora_dependency(icu icu-uc icu-i18n)
skeinora_dependency(md libmd)
skeinora_dependency(plist libplist-2.0)
skeinora_dependency(sdl sdl2 SDL2_image SDL2_mixer SDL2_ttf)
skeinora_dependency(vorbis vorbisfile)
skeinora_dependency(vorbisenc vorbisenc vorbis ogg)
skeinora_dependency(zip libzip)

# cpp-httplib's classes change shape with its definitions, so it keeps them.
pkg_check_modules(httplib REQUIRED QUIET IMPORTED_TARGET cpp-httplib)
