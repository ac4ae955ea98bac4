-- Internal messages: one row per message, one row per message and recipient with the
-- recipient's own read and deleted marks. A message is never deleted.
create sequence if not exists mensagem_mens_cod_seq;
create table if not exists mensagem (
    mens_cod      integer primary key default nextval('mensagem_mens_cod_seq'),
    mens_dtlan    timestamp not null default now(),
    mens_de       integer not null,
    mens_assunto  text not null default '',
    mens_texto1   text,
    mens_texto2   text,
    mens_texto3   text,
    mens_texto4   text,
    mens_texto5   text
);
alter sequence mensagem_mens_cod_seq owned by mensagem.mens_cod;
create index if not exists mensagem_de on mensagem (mens_de, mens_dtlan);

-- at most one row per message and recipient
create table if not exists mens_para (
    menspara_mens_cod  integer not null references mensagem (mens_cod),
    menspara_para      integer not null,
    menspara_dtreceb   timestamp,
    menspara_dtexc     timestamp,
    primary key (menspara_mens_cod, menspara_para)
);
-- the mail timer of every workstation asks for the unread ones every 30 seconds
create index if not exists mens_para_novas on mens_para (menspara_para)
    where menspara_dtreceb is null and menspara_dtexc is null;
