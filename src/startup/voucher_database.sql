-- The voucher database "Rifa.mdb". The build makes the ready file from this description;
-- the program itself never creates or changes its structure.

-- A rollback journal: every commit lands in this one file, so a copy of it is whole, and a file
-- deleted or replaced under the program makes its next change fail instead of going astray.
-- The engine sets it again whenever it opens a file to write, for files made otherwise.
PRAGMA journal_mode = DELETE;
-- Each commit is on the disk when it returns. The file cannot carry this setting; the engine
-- sets it on every connection it opens.
PRAGMA synchronous = FULL;

BEGIN;

-- One row per stored voucher. Num is a whole number, so ordering by it is numeric, and the
-- same number may be stored more than once.
CREATE TABLE Tabela (
    Num    INTEGER NOT NULL
           CHECK (typeof(Num) = 'integer' AND Num BETWEEN -2147483648 AND 2147483647),
    Texto1 TEXT,
    Texto2 TEXT,
    Texto3 TEXT,
    Texto4 TEXT
);
CREATE INDEX Tabela_Num ON Tabela (Num);

-- Stored queries, run by name; their parameters are bound, never spliced into the SQL.
CREATE TABLE StoredQueries (
    Name TEXT PRIMARY KEY COLLATE NOCASE,
    Sql  TEXT NOT NULL
);
CREATE TABLE StoredQueryParameters (
    QueryName TEXT NOT NULL COLLATE NOCASE REFERENCES StoredQueries (Name),
    Name      TEXT NOT NULL COLLATE NOCASE,
    Position  INTEGER NOT NULL,
    Type      TEXT NOT NULL CHECK (Type IN ('Long', 'Text')),
    PRIMARY KEY (QueryName, Name)
);

INSERT INTO StoredQueries (Name, Sql) VALUES
    ('Ins_tabela',
     'INSERT INTO Tabela (Num, Texto1, Texto2, Texto3, Texto4) VALUES (:pnum, :p1, :p2, :p3, :p4)'),
    ('Del_tabela', 'DELETE FROM Tabela');

INSERT INTO StoredQueryParameters (QueryName, Name, Position, Type) VALUES
    ('Ins_tabela', 'pnum', 1, 'Long'),
    ('Ins_tabela', 'p1',   2, 'Text'),
    ('Ins_tabela', 'p2',   3, 'Text'),
    ('Ins_tabela', 'p3',   4, 'Text'),
    ('Ins_tabela', 'p4',   5, 'Text');

COMMIT;
