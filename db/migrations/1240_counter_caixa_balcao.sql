-- Counter cashier: the authorisation number typed at invoicing, the cashier's note of the
-- order, whether promotional orders may change plan and charge type at the cashier, and the
-- index the cashier's queue reads (orders waiting at the cash desk).
alter table pv
    add column if not exists pvnumautorizacao  varchar(254),
    add column if not exists pvobscx           varchar(254);
alter table conf
    add column if not exists confalterarcobplpgpedidopromocaocxbalcao char(1) not null default 'N';
create index if not exists pv_caixa_balcao on pv (pvempparcod, pvcod) where pvsta = 'MP';
create index if not exists pv_caixa_balcao_bloq on pv (pvempparcod, pvcod) where pvsta = 'AA' and pvbloq = 'S';
