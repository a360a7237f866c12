# Shared settings of the build scripts (sourced, not run).
# ccache keys on paths relative to the checkout, so a fresh clone elsewhere reuses earlier compiles.
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export CCACHE_BASEDIR="$ROOT"
export CCACHE_NOHASHDIR=true
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-8G}"
JOBS="${JOBS:-$(nproc 2>/dev/null || echo 8)}"
