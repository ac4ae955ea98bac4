-- Purchase invoice items: what the cost of an entered item needs besides the invoice's own
-- amounts: the freight bill's share, the supplier's other expenses and whether the company
-- takes the ICMS, PIS/COFINS and IPI credits of the item.

alter table nfi
    add column if not exists nfivlfreteconhecfrete  numeric(15,4) not null default 0,
    add column if not exists nfivloutrasdespforn    numeric(15,4) not null default 0,
    add column if not exists nfiaprovcredicms       char(1) not null default 'N',
    add column if not exists nfiaprovcredpiscofins  char(1) not null default 'N',
    add column if not exists nfiaprovcredipi        char(1) not null default 'N';
