-- A goal's stored items read whole at its opening (the save writes them back for the members
-- never shown), in key order, with the four measures the representative goals keep. The key
-- now carries those measures beside it, so the read is an index-only scan: a goal of 500
-- members and 5 000 items read about 5 000 heap tuples, one per item, through the key alone.
-- The key's columns, its name (the wholesale goals' upsert names it) and its uniqueness are
-- unchanged.
alter table metai drop constraint if exists pk_metai;
alter table metai add constraint pk_metai primary key (metaimetacod, metaigrupocod, metaiitemcod)
    include (metaiobjvl, metaiobjqt, metaiobjpeso, metaiobjlitro);
