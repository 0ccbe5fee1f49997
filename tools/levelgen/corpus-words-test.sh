#!/bin/sh
# The corpus rules on the real sources, every word (not only those the wheels spell): the
# measured non-words and rare classical words of earlier corpora stay out, real forms and the
# accusative and dual of common nouns are in, a hamza seat a word lacks is no spelling of it.
#   corpus-words-test.sh LEVELGEN ARGS...   (the generator's inputs)
set -eu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
levelgen=$1
shift
"$levelgen" --out "$work/all.db" "$@" --corpus-report "$work/report.tsv" >"$work/log" 2>&1 || {
    cat "$work/log"
    exit 1
}
fail=0
has() { grep -q "^$1	" "$work/report.tsv"; }
for w in كينت نكبي نعبي لمعك افنك عبين حلين نجبل يماع يوس كايت ارشم فسل لفاح هدج نأر فعلأ عفأ تبأ \
    تيد; do
    if has "$w"; then echo "a word no player writes is in the corpus: $w"; fail=1; fi
done
for w in دربا بدنا لحما حبلا على معنى مستشفى إلى ذلك الذي كتبت يكتبون المدرسة ذهبوا \
    أين حيث ذاك منك عنها إليه لكنه ثلاثين يدق تدق سيمر ستجد أبطأ ساند; do
    if ! has "$w"; then echo "a real form is refused: $w"; fail=1; fi
done
[ "$fail" = 0 ] && echo "corpus words: ok"
exit "$fail"
