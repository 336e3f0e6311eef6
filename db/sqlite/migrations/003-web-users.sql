-- The report server's users (tallow-report user, tallow-report serve).
create table if not exists t_GS_webUser (
    fname   text not null primary key,
    fuserid text not null,
    fhash   text not null
);
