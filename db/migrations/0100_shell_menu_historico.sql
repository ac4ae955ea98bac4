-- Custom reports bound to menu keys and the per-user access history of the menu tree.

-- Custom reports: the definition (written by the report designer) and its menu entry.
create sequence if not exists relatorio_relatoriocod_seq;
create table if not exists relatorio (
    relatoriocod       integer primary key default nextval('relatorio_relatoriocod_seq') check (relatoriocod > 0),
    relatoriodes       varchar(100) not null default '',
    relatorioarqjasper varchar(254) not null default '',
    relatorioxml       text
);
alter sequence relatorio_relatoriocod_seq owned by relatorio.relatoriocod;

-- The menu entry of each custom report; its key is "rel" followed by the report code.
-- menugrupo 0 or null: the entry hangs under the group "Relatórios Personalizados".
create sequence if not exists menurel_menucod_seq;
create table if not exists menurel (
    menucod          integer primary key default nextval('menurel_menucod_seq'),
    menudes          varchar(100) not null default '',
    menugrupo        integer default 0,
    menuatalho       varchar(20) not null default '',
    menuform         varchar(20) not null default '',
    menurelatoriocod integer references relatorio (relatoriocod) on delete cascade,
    menuativo        char(1) not null default 'S',
    menu_secreto     char(1) not null default 'N'
);
alter sequence menurel_menucod_seq owned by menurel.menucod;
create index if not exists menurel_menuform on menurel (menuform);

-- Last access of each user (employee party code) to each menu key; one row per pair, so
-- two workstations of the same user recording the same key at once keep one row.
create table if not exists hist_acesso (
    ha_usuparcod integer not null,
    ha_menuform  text not null,
    ha_data      timestamp not null,
    primary key (ha_usuparcod, ha_menuform)
);
create index if not exists hist_acesso_data on hist_acesso (ha_usuparcod, ha_data desc);
