create table est (
    estempparcod integer not null,
    estprocod integer not null,
    estqtde numeric(15,4) not null default 0,
    primary key (estempparcod, estprocod)
);
