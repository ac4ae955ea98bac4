-- The accounting-entries export no longer splits a period's titles into halves by a hash of
-- their codes (it reads the settlements on its own connection, beside the titles): the
-- statistics kept on that expression serve no statement any more.
drop statistics if exists cpr_parte_titulos;
