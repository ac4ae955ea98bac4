-- Demo data: charge type 1 "BOLETO BANCARIO" is a bank slip ("BO"), as the slip windows ask,
-- taken for term plans as the order's slip (60) is; the first step that made it gave it no
-- document kind and no term range, and the later ones said 'BOL'.
update tc set tctdoc = 'BO' where tccod = 1 and coalesce(btrim(tctdoc), '') in ('', 'BOL');
update tc set tcpzmediomin = 0, tcpzmediomax = 120
 where tccod = 1 and tctdoc = 'BO' and tcpzmediomin is null and tcpzmediomax is null;
