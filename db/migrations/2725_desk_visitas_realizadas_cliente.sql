-- Support desk: the prospect list counts each listed customer's realised visits; this index
-- keeps that count to the customer's own rows.
create index if not exists visitas_cliente_realizada on visitas (visitas_cliparcod) where visitas_data_realizacao is not null;
