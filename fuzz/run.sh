#!/bin/sh
# Runs one libFuzzer program of build/fuzz for a bounded time.
#   fuzz/run.sh TARGET SECONDS [BUILD_DIR]
# The working corpus grows in BUILD_DIR/fuzz/corpus/TARGET, seeded from the
# files the game really reads; a crashing input lands in
# BUILD_DIR/fuzz/crashes/TARGET/ and makes the run fail. A crash that is fixed
# belongs in tests/fuzz-regressions/TARGET/, where an ordinary test replays it.
set -eu
target=$1
seconds=$2
build=${3:-build/fuzz}
root=$(cd "$(dirname "$0")/.." && pwd)
fixtures=$root/../shared/fixtures

case $target in
  nrbf_reader)   seeds="$fixtures/nrbf $build/generated-tables/Parameter"; dict=nrbf.dict ;;
  save_decoder)  seeds="$fixtures/save"; dict=json.dict ;;
  json_table)    seeds="$root/assets/AssetBundles/InApp/Parameter"; dict=json.dict ;;
  message_table) seeds="$root/assets/AssetBundles/InApp/Message"; dict=message.dict ;;
  prefab_loader) seeds="$root/assets/Prefabs"; dict=prefab.dict ;;
  *) echo "fuzz/run.sh: no fuzz target \"$target\"" >&2; exit 2 ;;
esac

corpus=$build/fuzz/corpus/$target
crashes=$build/fuzz/crashes/$target
mkdir -p "$corpus" "$crashes"
# Seeds are copied flat (the prefab folders nest), so libFuzzer sees every one.
for dir in $seeds; do
  [ -d "$dir" ] || continue
  find "$dir" -type f ! -name '*.expected.json' -size -1024k -exec sh -c \
    'for f; do cp "$f" "$0/seed-$(echo "$f" | cksum | cut -d" " -f1)"; done' "$corpus" {} +
done
regressions=$root/tests/fuzz-regressions/$target
[ -d "$regressions" ] && cp "$regressions"/* "$corpus"/ 2>/dev/null || true

echo "fuzzing $target for ${seconds}s (corpus $corpus)"
exec "$build/fuzz/fuzz_$target" "$corpus" \
  -dict="$root/fuzz/dict/$dict" \
  -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
  -print_final_stats=1 -artifact_prefix="$crashes/"
