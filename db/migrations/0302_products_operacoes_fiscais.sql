-- Fiscal operations: every column the operation register keeps, the 32 operation types, the
-- per-company print-layout link (eol) and the layouts enabled per company (lay, el), and what
-- the "+" buttons and lookups of the register read of accounts and cost centres.

-- A new operation may be stored without status, situation and the stock and tax flags until
-- the user chooses them; readers take a null as "not chosen".
alter table opnf
    alter column opnfsta drop not null,
    alter column opnfsit drop not null,
    alter column opnf_nao_mov_est drop not null,
    alter column opnfbloqest drop not null,
    alter column opnfpiscofins drop not null,
    alter column opnfesp type varchar(4);
alter table opnf
    add column if not exists opnfcc                  integer,
    add column if not exists opnfpis_cst             varchar(4),
    add column if not exists opnfcofins_cst          varchar(4),
    add column if not exists opnfpis                 numeric(15,4),
    add column if not exists opnfcofins              numeric(15,4),
    add column if not exists opnfpis_percred         numeric(15,4),
    add column if not exists opnfcofins_percred      numeric(15,4),
    add column if not exists opnfpis_aliqvalor       numeric(15,4),
    add column if not exists opnfcofins_aliqvalor    numeric(15,4),
    add column if not exists opnfipi                 char(1),
    add column if not exists opnfcstipi              varchar(4),
    add column if not exists opnfaliqipi             numeric(15,4),
    add column if not exists opnfdispfv              char(1) not null default 'N',
    add column if not exists opnfusaentregafutura    char(1) not null default 'N',
    add column if not exists opnfusaipinoicms        char(1) not null default 'N',
    add column if not exists opnfnaovalidanfentrada  char(1) not null default 'N',
    add column if not exists opnf_fat_auto           char(1),
    add column if not exists opnfobs                 text,
    add column if not exists opnforigem              char(1),
    add column if not exists opnf_vende_pra_cpf      char(1),
    add column if not exists opnfcorresp             integer,
    add column if not exists opnfccpcgcccod          integer,
    add column if not exists opnfccpcgpcgcod         integer,
    add column if not exists opnfpcgcod              integer,
    add column if not exists opnf_ccc_id             integer;
-- what the CFOP and tax-group deletes look up
create index if not exists opnf_opnfcfopcode_ix on opnf (opnfcfopcode);
create index if not exists opnf_opnfcfopcodi_ix on opnf (opnfcfopcodi);
create index if not exists opnf_opnfcfopcodincontricms_ix on opnf (opnfcfopcodincontricms);
create index if not exists opnf_opnfgtcode_ix on opnf (opnfgtcode);
create index if not exists opnf_opnfgtcodi_ix on opnf (opnfgtcodi);

-- Operation types: the program compares these codes.
create table if not exists topnf (
    topnfcod varchar(2) primary key,
    topnfdes varchar(60) not null default ''
);
insert into topnf (topnfcod, topnfdes) values
    ('AJ', 'AJUSTE DE ESTOQUE'),
    ('VE', 'VENDA'),
    ('DC', 'DEVOLUCAO DE CLIENTE'),
    ('CO', 'COMPRA'),
    ('SR', 'SIMPLES REMESSA'),
    ('SE', 'SERVICO'),
    ('BO', 'BONIFICACAO'),
    ('VV', 'VENDA A VISTA'),
    ('CT', 'CONHECIMENTO DE TRANSPORTE'),
    ('TR', 'TROCA'),
    ('CF', 'CONTA DE CONSUMO'),
    ('DF', 'DEVOLUCAO A FORNECEDOR'),
    ('TF', 'TRANSFERENCIA ENTRE FILIAIS'),
    ('AR', 'ARMAZENAGEM'),
    ('ST', 'SUBSTITUICAO TRIBUTARIA'),
    ('MP', 'MATERIA-PRIMA'),
    ('IN', 'INVENTARIO'),
    ('CI', 'COMPLEMENTO DE ICMS'),
    ('DO', 'DOACAO'),
    ('DV', 'DEVOLUCAO DE VENDA'),
    ('PA', 'PRODUCAO ACABADA'),
    ('BE', 'BRINDE'),
    ('AT', 'ATIVO IMOBILIZADO'),
    ('AI', 'AJUSTE DE INVENTARIO'),
    ('VI', 'VENDA INTERNA'),
    ('CP', 'COMPLEMENTO DE PRECO'),
    ('AC', 'AQUISICAO DE USO E CONSUMO'),
    ('IM', 'IMPORTACAO'),
    ('DB', 'DEBITO'),
    ('RM', 'REMESSA'),
    ('OU', 'OUTRAS'),
    ('EF', 'ENTREGA FUTURA')
on conflict (topnfcod) do nothing;

-- Text print layouts, and those enabled per company (their register extends these tables).
create table if not exists lay (
    laycod integer primary key
);
alter table lay
    add column if not exists laydes varchar(60) not null default '';
create table if not exists el (
    elempparcod integer not null,
    ellaycod    integer not null,
    primary key (elempparcod, ellaycod)
);

-- The operation's layout per company and whether it may sell to a private person there.
alter table eol
    add column if not exists eollaycod     integer,
    add column if not exists eol_vende_cpf char(1) not null default 'N';

-- Accounts offered to operations, account-group codes and active cost centres.
alter table conta
    add column if not exists conta_tipo          char(1) not null default 'S',
    add column if not exists conta_status        char(1) not null default 'A',
    add column if not exists conta_codigo        varchar(30) not null default '',
    add column if not exists conta_gc_id         integer,
    add column if not exists conta_showtela_opnf char(1) not null default 'S';
alter table grupo_conta
    add column if not exists gc_codigo varchar(30) not null default '';
alter table centro_custo
    add column if not exists cc_ativo char(1) not null default 'S';

-- Other expenses of an invoice name an operation.
alter table nfod
    add column if not exists nfodopnfcod integer;
create index if not exists nfod_nfodopnfcod_ix on nfod (nfodopnfcod);
create index if not exists nf_nfopnfcod_ix on nf (nfopnfcod);
