-- The fiscal genres of items (the stock row's estgenero points at gencod).
create table if not exists genero (
    gencod varchar(2) primary key,
    gendes varchar(254) not null
);
