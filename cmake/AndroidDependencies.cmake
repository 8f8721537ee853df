# Android mode: the NDK ships OpenGL ES, zlib and the log library, but no
# libpng, FreeType or pugixml, so those come from pinned source releases.
#
# CLINIC_ANDROID_USE_SYSTEM_LIBS is for checking this mode on a Linux machine
# without network access: it takes the installed (Debian) copies of the same
# three libraries instead of downloading, and changes nothing else.

if(CLINIC_ANDROID_USE_SYSTEM_LIBS)
  find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
  find_package(PNG REQUIRED)
  find_package(Freetype REQUIRED)
  pkg_check_modules(GLES2 REQUIRED IMPORTED_TARGET glesv2)
  pkg_check_modules(PUGIXML REQUIRED IMPORTED_TARGET pugixml)
  set(CLINIC_PNG PNG::PNG)
  set(CLINIC_FREETYPE Freetype::Freetype)
  set(CLINIC_PUGIXML PkgConfig::PUGIXML)
  set(CLINIC_GLES2 PkgConfig::GLES2)
  return()
endif()

include(FetchContent)

FetchContent_Declare(clinic_libpng
  URL https://download.sourceforge.net/libpng/libpng-1.6.43.tar.xz
  URL_HASH SHA256=6a5ca0652392a2d7c9db2ae5b40210843c0bbc081cbd410825ab00cc59f14a6c
  DOWNLOAD_EXTRACT_TIMESTAMP TRUE)
FetchContent_Declare(clinic_freetype
  URL https://download.savannah.gnu.org/releases/freetype/freetype-2.13.2.tar.xz
  URL_HASH SHA256=12991c4e55c506dd7f9b765933e62fd2be2e06d421505d7950a132e4f1bb484d
  DOWNLOAD_EXTRACT_TIMESTAMP TRUE)
# Built from its one source file below, so its own project stays out.
FetchContent_Declare(clinic_pugixml
  URL https://github.com/zeux/pugixml/releases/download/v1.14/pugixml-1.14.tar.gz
  URL_HASH SHA256=2f10e276870c64b1db6809050a75e11a897a8d7456c4be5c6b2e35a11168a015
  DOWNLOAD_EXTRACT_TIMESTAMP TRUE
  SOURCE_SUBDIR no-cmake-project)

# Static libraries only, no tools, tests or optional codecs.
set(PNG_SHARED OFF CACHE BOOL "" FORCE)
set(PNG_STATIC ON CACHE BOOL "" FORCE)
set(PNG_TESTS OFF CACHE BOOL "" FORCE)
set(PNG_TOOLS OFF CACHE BOOL "" FORCE)
set(PNG_EXECUTABLES OFF CACHE BOOL "" FORCE)
set(SKIP_INSTALL_ALL ON CACHE BOOL "" FORCE)
set(FT_DISABLE_ZLIB ON CACHE BOOL "" FORCE)
set(FT_DISABLE_BZIP2 ON CACHE BOOL "" FORCE)
set(FT_DISABLE_PNG ON CACHE BOOL "" FORCE)
set(FT_DISABLE_HARFBUZZ ON CACHE BOOL "" FORCE)
set(FT_DISABLE_BROTLI ON CACHE BOOL "" FORCE)
set(BUILD_SHARED_LIBS OFF)
FetchContent_MakeAvailable(clinic_libpng clinic_freetype clinic_pugixml)

find_package(ZLIB REQUIRED)
add_library(clinic_png INTERFACE)
target_link_libraries(clinic_png INTERFACE png_static ZLIB::ZLIB)
target_include_directories(clinic_png INTERFACE ${clinic_libpng_SOURCE_DIR} ${clinic_libpng_BINARY_DIR})

add_library(clinic_pugixml STATIC ${clinic_pugixml_SOURCE_DIR}/src/pugixml.cpp)
target_include_directories(clinic_pugixml PUBLIC ${clinic_pugixml_SOURCE_DIR}/src)

find_library(CLINIC_GLES2_LIBRARY GLESv2 REQUIRED)

set(CLINIC_PNG clinic_png)
set(CLINIC_FREETYPE freetype)
set(CLINIC_PUGIXML clinic_pugixml)
set(CLINIC_GLES2 ${CLINIC_GLES2_LIBRARY})
