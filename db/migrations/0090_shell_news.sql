-- News items published by the maker, refreshed at every start, and the items each user
-- dismissed from the start page.
alter table news rename column newscod to id_news;
alter table news rename column newstitulo to titulo;
alter table news rename column newstexto to mensagem;
alter table news rename column newsdt to data_publicacao;
alter table news
    add column if not exists prioridade smallint not null default 0,
    add column if not exists ativo      boolean not null default true;

create table if not exists news_visto (
    id_news     integer not null,
    cod_usuario integer not null,
    unique (id_news, cod_usuario)
);
