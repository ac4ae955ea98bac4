-- The supplier's lists: its representatives, the entry tax group of each of its products and
-- the reverse mappings that goods entry reads from the supplier's invoice XML (the code on
-- the supplier's invoice, per company and supplier, to the code the company enters).

-- Suppliers' representatives (their register extends this table).
create table if not exists rep (
    repparcod integer primary key references par (parcod)
);

create table if not exists fornrep (
    fornrep_forparcod integer not null references forn (forparcod),
    fornrep_repparcod integer not null references rep (repparcod),
    primary key (fornrep_forparcod, fornrep_repparcod)
);
create index if not exists fornrep_rep on fornrep (fornrep_repparcod);

-- Entry tax groups (the tax registers extend this table).
create table if not exists gtentr (
    gtentrcod integer primary key
);
alter table gtentr
    add column if not exists gtentr_des varchar(80) not null default '';

alter table pro
    add column if not exists proref varchar(40);

-- One entry tax group per product of a supplier.
create table if not exists fpt (
    fptforparcod integer not null,
    fptprocod    integer not null references pro (procod),
    primary key (fptforparcod, fptprocod)
);
alter table fpt
    add column if not exists fptgtentrcod integer not null references gtentr (gtentrcod);

-- Fiscal codes the mappings point at (the tax registers extend these tables).
create table if not exists cfop (
    cfopcod integer primary key
);
alter table cfop
    add column if not exists cfopdes text not null default '',
    add column if not exists cfopnat char(1) not null default 'S';

create table if not exists regtrib (
    regtribcod integer primary key
);
alter table regtrib
    add column if not exists regtribdes varchar(60) not null default '';
alter table emp
    add column if not exists empregtribcod integer;

create table if not exists cstpiscofins (
    cstpiscofins_regtribcod integer not null,
    cstpiscofins_cod        varchar(3) not null,
    primary key (cstpiscofins_regtribcod, cstpiscofins_cod)
);
alter table cstpiscofins
    add column if not exists cstpiscofins_descricao varchar(254) not null default '',
    add column if not exists cstpiscofins_nat       char(1) not null default 'A';

create table if not exists cst_ipi (
    cst_ipicod varchar(2) primary key
);
alter table cst_ipi
    add column if not exists cst_ipides varchar(254) not null default '';
insert into cst_ipi (cst_ipicod, cst_ipides) values
    ('00', 'ENTRADA COM RECUPERACAO DE CREDITO'),
    ('01', 'ENTRADA TRIBUTADA COM ALIQUOTA ZERO'),
    ('02', 'ENTRADA ISENTA'),
    ('03', 'ENTRADA NAO-TRIBUTADA'),
    ('04', 'ENTRADA IMUNE'),
    ('05', 'ENTRADA COM SUSPENSAO'),
    ('49', 'OUTRAS ENTRADAS'),
    ('50', 'SAIDA TRIBUTADA'),
    ('51', 'SAIDA TRIBUTAVEL COM ALIQUOTA ZERO'),
    ('52', 'SAIDA ISENTA'),
    ('53', 'SAIDA NAO-TRIBUTADA'),
    ('54', 'SAIDA IMUNE'),
    ('55', 'SAIDA COM SUSPENSAO'),
    ('99', 'OUTRAS SAIDAS')
on conflict (cst_ipicod) do nothing;

-- One entry code per company, supplier and code on the supplier's invoice.
create table if not exists cfop_reverso (
    cfoprevempparcod      integer not null,
    cfoprevforparcod      integer not null,
    cfoprevcfopcod        integer not null,
    cfoprevcfopcodreverso integer not null,
    primary key (cfoprevempparcod, cfoprevforparcod, cfoprevcfopcod)
);

create table if not exists cst_reverso (
    cstrevempparcod  integer not null,
    cstrevforparcod  integer not null,
    cstrevcstcod     varchar(3) not null,
    cstrevcstreverso varchar(3) not null,
    primary key (cstrevempparcod, cstrevforparcod, cstrevcstcod)
);

create table if not exists cst_ipi_reverso (
    cst_ipi_rev_empparcod  integer not null,
    cst_ipi_rev_forparcod  integer not null,
    cst_ipi_rev_cstcod     varchar(2) not null,
    cst_ipi_rev_cstreverso varchar(2) not null,
    primary key (cst_ipi_rev_empparcod, cst_ipi_rev_forparcod, cst_ipi_rev_cstcod)
);
