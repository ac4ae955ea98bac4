-- Demo data of the fiscal genres offered in the product window's tax page.
insert into genero (gencod, gendes) values
    ('00', 'SERVIÇO'),
    ('10', 'CEREAIS'),
    ('19', 'PRODUTOS DA INDÚSTRIA DE MOAGEM'),
    ('22', 'BEBIDAS, LÍQUIDOS ALCOÓLICOS E VINAGRES'),
    ('33', 'ÓLEOS ESSENCIAIS, PERFUMARIA E COSMÉTICOS')
on conflict (gencod) do nothing;
-- the genre of the demo products from their NCM, and an effective ICMS credit corrected by hand
update est set estgenero = left(proncm, 2)
  from pro where procod = estprocod and coalesce(estgenero, '') = '' and left(proncm, 2) in (select gencod from genero);
update est set estperccredicmsefetultentr = 7.00, estvlcredicmsefetultentr = 1.2500
 where estprocod = (select min(procod) from pro) and estperccredicmsefetultentr is null;
