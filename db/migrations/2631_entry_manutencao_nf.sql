-- The PIS and COFINS bases in quantity of an entry item (the base of a per-unit pauta), shown
-- and corrected by the maintenance of entered invoices.
alter table nfi
    add column if not exists nfibcqtpis    numeric(15,4) not null default 0,
    add column if not exists nfibcqtcofins numeric(15,4) not null default 0;
