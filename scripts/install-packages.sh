#!/usr/bin/env bash
# Installs those of the Debian packages below that are missing.
set -euo pipefail

tools=(ccache clang-format clang-tidy-16 cmake g++ mold ninja-build pkgconf python3)
libraries=(libcairo2-dev libfontconfig-dev libfreetype-dev libjpeg-dev libpng-dev zlib1g-dev)
fonts=(fontconfig fonts-liberation)
for_tests=(libbenchmark-dev libgif-dev libgmock-dev libgtest-dev librsvg2-bin libtiff-dev libxml2-dev libxml2-utils locales)
for_fuzzing=(clang-16 libclang-rt-16-dev)
for_docs=(doxygen)

if ! command -v dpkg-query >/dev/null; then
  echo "This is not Debian: see $0 for what the build needs." >&2
  exit 0
fi

missing=()
for package in "${tools[@]}" "${libraries[@]}" "${fonts[@]}" "${for_tests[@]}" "${for_fuzzing[@]}" "${for_docs[@]}"; do
  [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
done
((${#missing[@]})) || exit 0

as_root=(env DEBIAN_FRONTEND=noninteractive)
((EUID == 0)) || as_root=(sudo "${as_root[@]}")
"${as_root[@]}" apt-get update
"${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
