#!/bin/sh
# Draws N random campaign answers (level, word, vowelled form, meaning, clue) from a level
# database for a review round, as tab-separated lines.
#   sample.sh DB N SEED [PASSPHRASE]   (a fresh SEED for every round)
set -eu
db=$1 n=$2 seed=$3 key=${4:-ZtqLmwPRbxa}
sqlcipher "$db" <<SQL | sed 1d
PRAGMA key='$key';
.mode tabs
select g.field3, g.field7, g.field9, d.field3, h.field2 from GameLevels g
  join DIC d on d.field1 = g.field7 join hints h on h.field1 = g.field7
  order by (g.rowid * 2654435761 + $seed * 40503) % 4294967296 limit $n;
SQL
