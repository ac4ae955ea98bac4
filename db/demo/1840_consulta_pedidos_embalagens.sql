-- Demo data of the order queries: one order in three had its packagings converted, so the
-- loading query's "Sta. Embalagens" filter separates them, and a few orders carry a note
-- (green in the order query's list).
update pv set pv_sta_emb = 'C' where pvcod % 3 = 0 and pv_sta_emb = 'O';
update pv set pvobsped = 'ENTREGAR PELA MANHÃ' where pvcod % 7 = 0 and coalesce(pvobsped, '') = '';
