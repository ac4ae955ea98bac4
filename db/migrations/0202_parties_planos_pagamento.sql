-- Payment plans: the condition (days sorted, separated by ";"), the number of instalments and
-- the average term it gives, the price column (1 to 10) it sells at, its kind ('P' main, 'D'
-- derived, 'E' special), the financial surcharge and where it is offered.
alter table plpg
    add column if not exists plpgpzmedio   integer not null default 0,
    add column if not exists plpgcol       integer not null default 1,
    add column if not exists plpgtipo      char(1) not null default 'P',
    add column if not exists plpgpercfin   numeric(9,4) not null default 0,
    add column if not exists plpgdisp      char(1) not null default 'S',
    add column if not exists plpgnegociado char(1) not null default 'N',
    add column if not exists plpgdispfv    char(1) not null default 'N';
alter table plpg add constraint plpg_plpgcol_faixa check (plpgcol between 1 and 10) not valid;
alter table plpg add constraint plpg_plpgtipo_valido check (plpgtipo in ('P', 'D', 'E')) not valid;
-- days and ";" only: the condition is read by every instalment routine
alter table plpg add constraint plpg_plpgcondicao_dias check (plpgcondicao ~ '^([0-9]+(;[0-9]+)*)?;?$') not valid;

alter table cli
    add column if not exists cli_plano_pagamento integer;
create index if not exists cli_cli_plano_pagamento on cli (cli_plano_pagamento);
create index if not exists pv_pvplpgcod on pv (pvplpgcod);
