#!/bin/sh
# The compiler launcher when ccache and precompiled headers are both on: runs the compile under ccache.
# A compile that makes a precompiled header first removes the old one. GCC would otherwise take the old
# header in place of the text it includes while ccache hashes the compile (-fpch-preprocess), so the new
# header's hash would be the old one's and ccache would hand the old header back: every source built
# with it would then read the headers as they were before they changed.
ccache="$1"
shift
pch=0
out=
prev=
for arg in "$@"; do
  [ "$prev" = "-x" ] && [ "$arg" = "c++-header" ] && pch=1
  [ "$prev" = "-o" ] && out="$arg"
  prev="$arg"
done
if [ "$pch" = 1 ] && [ -n "$out" ]; then rm -f "$out"; fi
CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime exec "$ccache" "$@"
