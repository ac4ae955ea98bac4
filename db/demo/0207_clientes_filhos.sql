-- Demo data of the customers' child registers: references, charge types, bank references,
-- partners and other addresses of a few demo customers (found by their documents).
insert into tc (tccod, tcdes) values (1, 'BOLETO BANCARIO'), (3, 'DINHEIRO') on conflict (tccod) do nothing;
insert into ban (bancod, bandes) values (1, 'BANCO DO BRASIL'), (341, 'ITAU UNIBANCO') on conflict (bancod) do nothing;

-- references: commercial ones first, numbered by their position
insert into clir (clircliparcod, clircod, clirtipo, clircontato, clirfone, clirlocal, clir_cli_desde, clir_maior_compra, clir_obs)
select p.parcod, r.cod, r.tipo, r.contato, r.fone, r.local, r.desde::date, r.maior, r.obs
from (values
    ('10203000000142', 1, 'C', 'DISTRIBUIDORA ALFA', '1133221100', 'SAO PAULO', '2018-03-01', 12500.00, 'BOM PAGADOR'),
    ('10203000000142', 2, 'C', 'ATACADO BETA', '1133445566', 'SAO PAULO', '2020-07-15', 8300.00, null),
    ('10203000000142', 3, 'P', 'CARLOS MENDES', '11988776655', 'SAO PAULO', null, null, 'VIZINHO DO ESTABELECIMENTO'),
    ('10203037000170', 1, 'C', 'LATICINIOS SERRA', '1332001122', 'SANTOS', '2015-01-10', 22000.00, null),
    ('12348646811', 1, 'P', 'PEDRO PEREIRA', '21977665544', 'RIO DE JANEIRO', null, null, null)
) as r (doc, cod, tipo, contato, fone, local, desde, maior, obs)
join par p on p.parcnpjcpf = r.doc
join cli c on c.cliparcod = p.parcod
on conflict do nothing;

-- charge types in order of preference (1 is the main one)
insert into clitc (clitccliparcod, clitctccod, clitcseq)
select p.parcod, t.tc, t.seq
from (values ('10203000000142', 1, 1), ('10203000000142', 3, 2), ('10203037000170', 3, 1), ('10203074000189', 1, 1))
    as t (doc, tc, seq)
join par p on p.parcnpjcpf = t.doc
join cli c on c.cliparcod = p.parcod
on conflict do nothing;

-- bank references
insert into cliban (clibancliparcod, clibanbancod, clibanag, clibancc, clibancontato)
select p.parcod, b.banco, b.ag, b.cc, b.contato
from (values ('10203000000142', 1, '0001', '12345-6', 'GERENTE PAULO'), ('10203037000170', 341, '0350', '98765-4', null))
    as b (doc, banco, ag, cc, contato)
join par p on p.parcnpjcpf = b.doc
join cli c on c.cliparcod = p.parcod
where not exists (select 1 from cliban x where x.clibancliparcod = p.parcod and x.clibanbancod = b.banco);

-- partners of a company customer
insert into clisoc (clisoccliparcod, clisoccpf, clisocdes, clisocdnasc)
select p.parcod, '31415926590', 'ROBERTO BOA VISTA', date '1970-04-12'
from par p join cli c on c.cliparcod = p.parcod
where p.parcnpjcpf = '10203000000142'
on conflict do nothing;

-- other addresses: a second delivery point and a billing office
insert into cliend (cliendseq, cliendcliparcod, cliendtipo, cliendrua, cliendnro, cliendbai, cliendmuncod, cliendcep, cliendloccod)
select e.seq, p.parcod, e.tipo, e.rua, e.nro, e.bai, m.muncod, e.cep, e.loc
from (values
    ('10203000000142', 1, 'E', 'RUA DO DEPOSITO', '500', 'BRAS', 3550308, '03001000', 1),
    ('10203000000142', 2, 'C', 'AVENIDA PAULISTA', '1000', 'BELA VISTA', 3550308, '01310100', 2),
    ('10203037000170', 1, 'E', 'RUA DAS DOCAS', '12', 'CENTRO', 3550308, '04101000', 2)
) as e (doc, seq, tipo, rua, nro, bai, ibge, cep, loc)
join par p on p.parcnpjcpf = e.doc
join cli c on c.cliparcod = p.parcod
join mun m on m.muncodibge = e.ibge
where not exists (select 1 from cliend x where x.cliendcliparcod = p.parcod and x.cliendseq = e.seq);
