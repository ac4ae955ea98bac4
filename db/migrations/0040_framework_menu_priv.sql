-- Main-menu entries and the rights of each login per entry: the register windows read the
-- insert, alter and delete flags of the entry they were opened from.
create table if not exists menu (
    menucod      integer primary key,
    menudes      varchar(100) not null default '',
    menugrupo    integer not null default 0,
    menuatalho   varchar(10) not null default '',
    menuform     varchar(60) not null default '',
    menuativo    char(1) not null default 'S',
    menu_secreto char(1) not null default 'N'
);
create index if not exists menu_menuform on menu (menuform);

-- One row per login and menu key: the entry is visible to the login; priva, privi and
-- prive ('S'/'N') grant alter, insert and delete in the entry's register.
create table if not exists priv (
    privusulogin varchar(15) not null,
    priva        char(1) not null default 'N',
    privi        char(1) not null default 'N',
    prive        char(1) not null default 'N',
    privmenuform varchar(60) not null,
    primary key (privusulogin, privmenuform)
);
