-- Freight bills (purchase orders, import and other entries): the least form the freight
-- report's supplier lookup reads; the freight-bill register completes it.
create sequence if not exists seq_cfrete;
create table if not exists cfrete (
    cfrete_id integer primary key default nextval('seq_cfrete')
);
alter table cfrete
    add column if not exists cfrete_empparcod      integer,
    add column if not exists cfrete_conhecimento   integer,
    add column if not exists cfrete_fornecedor_cod integer references par (parcod);
create index if not exists cfrete_fornecedor on cfrete (cfrete_fornecedor_cod);
