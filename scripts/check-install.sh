#!/usr/bin/env bash
# Installs the release build into a scratch prefix, then builds examples/hello.c against the installed copy
# twice, once through the CMake package and once through pkg-config, and runs both. Fails when any step does.
set -euo pipefail
cd "$(dirname "$0")/.."

work=$PWD/build/install-check
prefix=$work/prefix
rm -rf "$work"
cmake --preset release >/dev/null
cmake --build --preset release
cmake --install build/release --prefix "$prefix" >/dev/null
libdir=$(dirname "$(find "$prefix" -name libkxsdk.so)")

mkdir -p "$work/cmake-host"
cat >"$work/cmake-host/CMakeLists.txt" <<HOST
cmake_minimum_required(VERSION 3.25)
project(hello C)
find_package(kxsdk 3 REQUIRED)
add_executable(hello $PWD/examples/hello.c)
target_link_libraries(hello PRIVATE kxsdk::kxsdk)
HOST
cmake -S "$work/cmake-host" -B "$work/cmake-host/build" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$work/cmake-host/build" >/dev/null

mkdir -p "$work/pc-host"
flags=$(PKG_CONFIG_PATH=$libdir/pkgconfig pkg-config --cflags --libs kxsdk)
# shellcheck disable=SC2086 # the flags are words
cc -std=c99 -o "$work/pc-host/hello" examples/hello.c $flags

for host in cmake-host/build pc-host; do
  (cd "$work/$host" && LD_LIBRARY_PATH=$libdir ./hello)
  if [[ $(head -c 8 "$work/$host/hello.png" | od -An -tx1 | tr -d ' \n') != 89504e470d0a1a0a ]]; then
    echo "install check: the program built through $host wrote no PNG" >&2
    exit 1
  fi
done
echo "install check: hello built and ran through the CMake package and through pkg-config"
