# Sourced by the test scripts that read the corpus, with the build's corpus folder as argument;
# LOUPE_CORPUS from the environment overrides it. Without a corpus, or without a file a test needs,
# the test is skipped: one line saying where it looked, and exit code 77 (CTest's SKIP_RETURN_CODE).
corpus=${LOUPE_CORPUS:-$1}
corpus=${corpus%/}
skip_test() {
  echo "skipped: $*"
  exit 77
}
[ -f "$corpus/MANIFEST.tsv" ] ||
  skip_test "no corpus at $corpus (no MANIFEST.tsv); LOUPE_CORPUS or the CMake variable LOUPE_CORPUS_DIR names one"
# require_corpus_files PATH...: skips the test unless the corpus holds every PATH (relative to it).
require_corpus_files() {
  local file
  for file in "$@"; do
    [ -f "$corpus/$file" ] || skip_test "the corpus at $corpus has no $file"
  done
}
