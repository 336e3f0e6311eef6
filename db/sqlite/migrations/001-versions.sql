-- From here on a book keeps its schema version (SQLite: PRAGMA user_version; the server:
-- t_GS_schemaVersion), and an upgrade runs each numbered migration after the book's version once,
-- in order, then makes the component's own views, triggers and server functions again.
-- A book of version 0 was made by a release before this one; it gets what such a book may lack.
create index if not exists ixCustomerName on tblCustomer(fname);
