#!/usr/bin/env bash
# Builds the libraries of the browser build for WebAssembly from Debian's
# source packages, once, into a cache keyed by their versions and by this
# recipe. Usage: web/libs.sh CACHE_DIR; prints the prefix (include/, lib/).
#
# The sources come through a private APT configuration that adds deb-src
# lines for the mirrors the machine's own sources name; nothing under /etc
# changes. Each library is built with the least it needs here: static, no
# programs, tests, docs or examples, only the subsystems the game uses.
set -euo pipefail
cache="$1"
here="$(cd "$(dirname "$0")" && pwd)"
# emcc's optimizer needs Debian's acorn, which a node from elsewhere misses.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

# Source package=version. Pinned so that the cache key means one thing; a
# version the mirror no longer serves fails the fetch and is bumped here.
# The newest security revisions, except where the mirror serves no source
# for them: zlib's deb12u1 and libpng's deb12u6.
sources=(
  zlib=1:1.2.13.dfsg-1
  libpng1.6=1.6.39-2+deb12u5
  freetype=2.12.1+dfsg-5+deb12u4
  pixman=0.42.2-1
  mpg123=1.31.2-1+deb12u1
  pugixml=1.13-0.2
  harfbuzz=6.0.0+dfsg-3
  libsdl2=2.26.5+dfsg-1
  libsdl2-mixer=2.6.2+dfsg-2
  libsdl2-ttf=2.20.1+dfsg-2
)
# Flags every library and the game share (the game adds its own on top).
export WEB_CFLAGS="${WEB_CFLAGS:--O2 -msimd128}"

key="$( (printf '%s\n' "${sources[@]}"; cat "$0"; emcc --version | head -1; echo "$WEB_CFLAGS") | sha256sum | cut -c1-16)"
prefix="$cache/libs-$key"
if [ -f "$prefix/.done" ]; then echo "$prefix"; exit 0; fi

log="$cache/libs-$key.log"
mkdir -p "$cache"
echo "web: building the libraries for WebAssembly into $prefix (log: $log)" >&2
exec 3>&1 1>>"$log" 2>&1

# --- sources, through a private APT configuration -------------------------
apt_dir="$cache/apt"
mkdir -p "$apt_dir/lists/partial" "$apt_dir/archives/partial" "$apt_dir/sources.list.d"
: >"$apt_dir/sources.list"
for f in /etc/apt/sources.list.d/*.sources; do
  [ -f "$f" ] || continue
  sed -E 's/^Types:.*\bdeb\b.*/Types: deb-src/' "$f" >"$apt_dir/sources.list.d/$(basename "$f")"
done
if [ -f /etc/apt/sources.list ]; then
  sed -nE 's/^[[:space:]]*deb[[:space:]]/deb-src /p' /etc/apt/sources.list >>"$apt_dir/sources.list"
fi
for f in /etc/apt/sources.list.d/*.list; do
  [ -f "$f" ] || continue
  sed -nE 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$f" >>"$apt_dir/sources.list"
done
apt_opts=(
  -o "Dir::Etc::sourcelist=$apt_dir/sources.list"
  -o "Dir::Etc::sourceparts=$apt_dir/sources.list.d"
  -o "Dir::State::Lists=$apt_dir/lists"
  -o "Dir::Cache=$apt_dir"
  -o "Dir::Cache::archives=$apt_dir/archives"
  -o "Debug::NoLocking=1"
  -o "APT::Sandbox::User=root"
)
src="$cache/src"
mkdir -p "$src"
# This mirror leaves out a few files that source packages list (an upstream
# signature, an old-style Debian diff). apt checks every file it does fetch
# against the signed index; when dpkg-source cannot unpack without the
# missing ones, the upstream tarball is unpacked and Debian's own patches
# (the security fixes among them) are applied from the packaging tarball.
unpack() {  # NAME VERSION
  local name="$1" upstream="$2"
  if dpkg-source --no-check -x "$(ls -t "${name}_"*.dsc | head -1)" "$name" >/dev/null 2>&1; then return 0; fi
  rm -rf "$name" && mkdir "$name"
  tar -xf "$(ls "${name}_${upstream}.orig.tar."* | grep -v '\.asc$' | head -1)" -C "$name" --strip-components=1
  local deb; deb="$(ls "${name}_"*.debian.tar.* 2>/dev/null | head -1 || true)"
  if [ -n "$deb" ]; then
    tar -xf "$deb" -C "$name"
    if [ -f "$name/debian/patches/series" ]; then
      grep -vE '^\s*(#|$)' "$name/debian/patches/series" | while read -r p _; do
        patch -d "$name" -p1 -s <"$name/debian/patches/$p"
      done
    fi
  fi
}
need_update=1
for s in "${sources[@]}"; do
  name="${s%%=*}"; version="${s#*=}"; upstream="${version#*:}"; upstream="${upstream%-*}"
  [ -f "$src/$name.stamp-$version" ] && continue
  if [ $need_update = 1 ]; then apt-get "${apt_opts[@]}" update -qq; need_update=0; fi
  rm -rf "${src:?}/$name"
  (cd "$src" && { apt-get "${apt_opts[@]}" source -qq --download-only "$s" || true; } && unpack "$name" "$upstream")
  touch "$src/$name.stamp-$version"
done

# --- builds -----------------------------------------------------------------
build="$cache/build-$key"
rm -rf "$build" "$prefix"
mkdir -p "$build" "$prefix"
jobs="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
export CFLAGS="$WEB_CFLAGS" CXXFLAGS="$WEB_CFLAGS"
export PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig" PKG_CONFIG_PATH=""
cmake_lib() {  # NAME SOURCE_SUBDIR [CMAKE ARGS...]
  local name="$1" dir="$2"; shift 2
  emcmake cmake -S "$src/$name/$dir" -B "$build/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DCMAKE_POLICY_DEFAULT_CMP0074=NEW -DBUILD_SHARED_LIBS=OFF "$@"
  cmake --build "$build/$name" -j "$jobs"
  cmake --install "$build/$name"
}

# zlib: its own configure is quick; only the static library is built.
(cd "$src/zlib" && make distclean >/dev/null 2>&1 || true)
mkdir -p "$build/zlib" && (cd "$build/zlib" && emconfigure "$src/zlib/configure" --static --prefix="$prefix" && \
  emmake make -j "$jobs" libz.a && emmake make install-libLTLIBRARIES install-static install-pc install-headers 2>/dev/null || \
  emmake make install)

cmake_lib libpng1.6 . -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
  -DPNG_HARDWARE_OPTIMIZATIONS=OFF -DSKIP_INSTALL_PROGRAMS=ON -DSKIP_INSTALL_FILES=OFF \
  -DZLIB_ROOT="$prefix" -DZLIB_INCLUDE_DIR="$prefix/include" -DZLIB_LIBRARY="$prefix/lib/libz.a"

# freetype's header checks fail under the cross compiler; the headers exist.
# It takes the zlib above (its own copy would clash with it at the link).
# With SSE2 (emscripten's headers, on wasm SIMD) its rasteriser flattens
# curves as it does on the desktop (x86-64 and arm64), not by halving them,
# and letters come out exactly as there.
CFLAGS="$WEB_CFLAGS -msse2" cmake_lib freetype . -DHAVE_UNISTD_H=1 -DHAVE_FCNTL_H=1 -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_BROTLI=ON -DFT_REQUIRE_ZLIB=ON -DZLIB_INCLUDE_DIR="$prefix/include" -DZLIB_LIBRARY="$prefix/lib/libz.a"

cmake_lib pugixml . -DPUGIXML_BUILD_TESTS=OFF

# pixman: only the library (no tests, demos or GTK); the generic C paths.
mkdir -p "$build/pixman" && (cd "$build/pixman" && emconfigure "$src/pixman/configure" --host=wasm32-unknown-emscripten --prefix="$prefix" \
  --disable-shared --enable-static --disable-gtk --disable-libpng --disable-openmp --disable-timers \
  --disable-mmx --disable-sse2 --disable-ssse3 --disable-vmx --disable-arm-simd --disable-arm-neon \
  --disable-arm-iwmmxt --disable-mips-dspr2 --disable-gcc-inline-asm && \
  emmake make -j "$jobs" -C pixman && emmake make -C pixman install && emmake make install-pkgconfigDATA)

# mpg123: the decoding library alone (the game reads sound lengths with it).
# Its config.sub predates WebAssembly: any other host makes it a cross
# build, and the generic C decoder is asked for by name.
mkdir -p "$build/mpg123" && (cd "$build/mpg123" && emconfigure "$src/mpg123/configure" --host=i686-pc-linux-gnu --prefix="$prefix" \
  --disable-shared --enable-static --disable-components --enable-libmpg123 --with-cpu=generic_fpu \
  --disable-largefile --disable-modules --with-audio=dummy --with-default-audio=dummy && \
  emmake make -j "$jobs" && emmake make install)

# Its configure checks are given for the compiler they were taken with.
sdl_checks=()
checks="$here/checks/sdl2-emscripten-$(emcc -dumpversion).cmake"
[ -f "$checks" ] && sdl_checks=(-C "$checks")
cmake_lib libsdl2 . "${sdl_checks[@]}" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=ON \
  -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF -DSDL_HAPTIC=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF \
  -DSDL_HIDAPI=OFF -DSDL_LOCALE=OFF -DSDL_MISC=OFF -DSDL_OPENGL=OFF -DSDL_OPENGLES=ON

cmake_lib libsdl2-mixer . -DSDL2_DIR="$prefix/lib/cmake/SDL2" -DSDL2MIXER_VENDORED=OFF \
  -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
  -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON \
  -DSDL2MIXER_MP3=ON -DSDL2MIXER_MP3_DRMP3=ON -DSDL2MIXER_MP3_MPG123=OFF

# HarfBuzz lays out text as the desktop's SDL_ttf does, to the pixel.
cmake_lib harfbuzz . -DHB_HAVE_FREETYPE=ON -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF \
  -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2" -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a"

cmake_lib libsdl2-ttf . -DSDL2_DIR="$prefix/lib/cmake/SDL2" -DSDL2TTF_VENDORED=OFF \
  -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_HARFBUZZ=ON -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2" \
  -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a" -Dharfbuzz_ROOT="$prefix" \
  -Dharfbuzz_INCLUDE_PATH="$prefix/include/harfbuzz" -Dharfbuzz_LIBRARY="$prefix/lib/libharfbuzz.a"

# Their CMake builds install no pkg-config files; the game's build asks for them.
for lib in SDL2_mixer:2.6.2 SDL2_ttf:2.20.1; do
  name="${lib%%:*}" extra=""
  [ "$name" = SDL2_ttf ] && extra=" -lharfbuzz -lfreetype"
  cat >"$prefix/lib/pkgconfig/$name.pc" <<PC
prefix=$prefix
libdir=\${prefix}/lib
includedir=\${prefix}/include
Name: $name
Description: $name for WebAssembly
Version: ${lib#*:}
Requires: sdl2
Libs: -L\${libdir} -l$name$extra
Cflags: -I\${includedir}/SDL2
PC
done

rm -rf "$build"
touch "$prefix/.done"
exec 1>&3
echo "$prefix"
