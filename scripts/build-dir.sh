# Sourced by the scripts that build. build_dir KIND prints the folder to build
# KIND in: build/KIND when this user can write there, else a folder of the
# user's own cache. A build folder left by root (an earlier run with sudo)
# then never stops a normal user's next run.
build_dir() {
  local kind=$1 dir=build/$1
  if [ -e "$dir" ]; then
    if [ -w "$dir" ] && [ -z "$(find "$dir" ! -writable -print -quit 2>/dev/null)" ]; then
      echo "$dir"
      return
    fi
  elif mkdir -p "$dir" 2>/dev/null; then
    echo "$dir"
    return
  fi
  local own=${XDG_CACHE_HOME:-$HOME/.cache}/murovan2/$kind
  echo "$dir belongs to another user; building in $own instead" >&2
  mkdir -p "$own"
  echo "$own"
}
