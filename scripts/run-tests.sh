#!/usr/bin/env bash
# Installs what is needed, builds, and runs every test: once in a normal
# build with warnings as errors, once under AddressSanitizer and
# UndefinedBehaviorSanitizer. Exits non-zero on any failure.
set -euo pipefail
source "$(dirname "$0")/setup.sh"
mavrel_install_packages
cd "$MAVREL_ROOT"

bash scripts/check-format.sh

mavrel_build build -DMAVREL_WERROR=ON
(cd build && ctest --output-on-failure -j "$(nproc)")

mavrel_build build-asan -DMAVREL_WERROR=ON -DMAVREL_SANITIZE=ON -DMAVREL_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --output-on-failure -j "$(nproc)")
