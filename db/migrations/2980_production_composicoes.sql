-- Compositions of products: how many finished units one composition yields (proacabado), the
-- raw materials of one composition (promp, quantity in the material's stock unit) and its
-- production cost items (proicp) from the register of cost items (icp, codes from seq_icp).
-- Quantities and values are numeric.
create sequence if not exists seq_icp;
create table if not exists icp (
    icpcod  integer primary key,
    icpdes  varchar(40) not null default ''
);

create table if not exists proacabado (
    proacabprocod  integer primary key,
    proacabqtde    numeric(14,4) not null default 1
);
do $$
begin
    if not exists (select 1 from pg_constraint where conname = 'proacabado_proacabqtde_check') then
        alter table proacabado add constraint proacabado_proacabqtde_check check (proacabqtde > 0) not valid;
    end if;
end $$;

create table if not exists promp (
    prompprocod  integer not null,
    prompmpcod   integer not null,
    prompmpqtde  numeric(18,6) not null default 0,
    primary key (prompprocod, prompmpcod)
);

create table if not exists proicp (
    proicpprocod  integer not null,
    proicpicpcod  integer not null references icp (icpcod),
    proicpv       numeric(16,4) not null default 0,
    primary key (proicpprocod, proicpicpcod)
);
-- a cost item in use is found by its code
create index if not exists proicp_icp_idx on proicp (proicpicpcod);

-- the production entry unblocks the movements of the products it moves: only the rows still
-- blocked are touched, found through a partial index
alter table estmv add column if not exists estmvbloqest char(1);
create index if not exists estmv_bloqueado_idx on estmv (estmvprocod, estmvempparcod) where estmvbloqest is distinct from 'N';

-- the production order and the production entry print through the print manager: their keys
-- with the pages drawn by the program as the default layouts
insert into operacaogerimpr (opgerimprdescricao, opgerimprsigla)
select v.des, v.sigla
  from (values ('ORDEM DE PRODUCAO', 'ORDEM_PRODUCAO'), ('ENTRADA DE PRODUCAO', 'ENTRADA_PRODUCAO')) as v (des, sigla)
 where not exists (select 1 from operacaogerimpr where opgerimprsigla = v.sigla);
insert into gerimpr (gerimpropgerimprcodigo, gerimprrelatorio, gerimprarquivo, gerimprtipo, gerimprpadrao)
select o.opgerimprcodigo, v.des, v.arquivo, 'J', 'S'
  from (values ('ORDEM_PRODUCAO', 'ORDEM DE PRODUCAO', 'RelOrdemProducao'),
               ('ENTRADA_PRODUCAO', 'ENTRADA DE PRODUCAO', 'RelEntradaProducao')) as v (sigla, des, arquivo)
  join operacaogerimpr o on o.opgerimprsigla = v.sigla
 where not exists (select 1 from gerimpr g where g.gerimpropgerimprcodigo = o.opgerimprcodigo);
