create table pedido (
    pedcod integer primary key,
    pedprocod integer not null,
    pedalt timestamp
);
