-- Daily jobs of the start-up (customer block, payables notice): one row per job, company
-- and server date, written in the same transaction as the job's work. The key lets one
-- workstation run a job per company and day, however many start at once.
create table if not exists tarefadiaria (
    tdtarefa      varchar(40) not null,
    tdempparcod   integer not null,
    tddata        date not null,
    tdusuparcod   integer,
    tdhorario     timestamp not null default localtimestamp,
    primary key (tdtarefa, tdempparcod, tddata)
);

-- The user granted this action gets the daily notice of the payables due today.
insert into privacao (privacaodes, privacaodefinicao)
select 'PERMITIR_RECEBER_MENSAGEM_CONTAS_A_PAGAR', 'Contas a pagar: receber o aviso diário dos títulos vencendo hoje'
where not exists (select 1 from privacao where privacaodes = 'PERMITIR_RECEBER_MENSAGEM_CONTAS_A_PAGAR');
