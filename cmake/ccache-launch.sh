#!/bin/sh
# The compiler launcher when ccache and precompiled headers are both on: runs the compile under ccache.
# A compile that makes a precompiled header first removes the old one (GCC would otherwise take the old
# header in place of the text it includes).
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
# A precompiled header is cached in depend mode: keyed on the text of every header it includes, comments
# too. Keyed on its preprocessed text (which has no comments), a header whose comment changed would get
# back the precompiled header built from its old text, and GCC, finding that header's file changed, would
# read it a second time. This script's own text is hashed too, so entries made under an earlier rule are
# never taken.
if [ "$pch" = 1 ]; then
  [ -n "$out" ] && rm -f "$out"
  CCACHE_EXTRAFILES="$0" CCACHE_DEPEND=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime exec "$ccache" "$@"
fi
CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime exec "$ccache" "$@"
