#!/bin/sh
# After an intended change to a printed form or to how the engine lays pages out: rewrites the
# approved pages in tests/printing/form_pages/ from what the forms print now, then lists what
# changed. Review that diff (git diff tests/printing/form_pages) before committing it.
set -eu
cd "$(dirname "$0")/.."
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target layouts_test
APPROVE_FORMS=1 QT_QPA_PLATFORM=offscreen build/tests/printing/layouts_test \
  --gtest_filter='Vouchers/FormPages.*' --gtest_brief=1
git status --short tests/printing/form_pages
