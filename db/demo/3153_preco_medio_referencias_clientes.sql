-- Demo data of the average sale price and the customer references: a year of sale invoices of
-- the head office (the twelve months before last month, which the demo's fiscal files take)
-- over thirty customers and the forty products of the classification demo, under two sale
-- operations, so the average price of a product shows one row per operation; the first
-- customer with seven commercial or personal references and three bank references (the
-- listing shows five and two), and a few more customers with references. The demo's first
-- customer buys nothing here, so its first order stays its first purchase.
do $$
declare
    r record;
    v_nf integer;
    v_dia date;
begin
    if exists (select 1 from nf where nfserie = 'RM' and nfnum between 31530000 and 31539999)
       or not exists (select 1 from emp where empparcod = 1)
       or not exists (select 1 from opnf where opnfcod = 5101)
       or not exists (select 1 from opnf where opnfcod = 5405)
       or (select count(*) from pro where procod between 90101 and 90140) < 40 then
        return;
    end if;
    for r in
        select c.cliparcod, c.n, m.mes
          from (select cliparcod, row_number() over (order by cliparcod) as n
                  from cli where cliparcod <> 100 order by cliparcod limit 30) c
         cross join generate_series(1, 12) m (mes)
         order by m.mes desc, c.n
    loop
        v_dia := (date_trunc('month', current_date) - make_interval(months => r.mes + 1))::date + ((r.n * 7 + r.mes) % 28)::integer;
        insert into nf (nfempparcod, nfparcod, nfopnfcod, nfsta, nfnum, nfserie, nfdemi, nfdsai, nfvl, nfvlpro, nfespecie)
        values (1, r.cliparcod, case when (r.n + r.mes) % 4 = 0 then 5405 else 5101 end, 'FT', 31530000 + r.n * 100 + r.mes, 'RM',
                v_dia, v_dia, 0, 0, 'NF')
        returning nfcod into v_nf;
        -- three products each, in their first commercial packaging of the head office
        insert into nfi (nfinfcod, nfiseq, nfipprocod, nfipuvessegcod, nfipuvemult, nfiqtde, nfivt)
        select v_nf, k, p.procod, u.uvessegcod, u.uvemult, q.qtde, q.qtde * (8.50 + (p.procod - 90100) * 1.25 + r.mes * 0.10)
          from generate_series(1, 3) k
          cross join lateral (select 90101 + ((r.n * 3 + r.mes * 7 + k * 11) % 40) as procod) p
          cross join lateral (select 1 + ((r.n + r.mes + k) % 10) as qtde) q
          join lateral (select uvessegcod, uvemult from uve
                         where uveestprocod = p.procod and uveestempparcod = 1 and uvecom = 'S'
                         order by uvessegcod limit 1) u on true;
        update nf set nfvl = t.total, nfvlpro = t.total
          from (select coalesce(sum(nfivt), 0) as total from nfi where nfinfcod = v_nf) t
         where nfcod = v_nf;
    end loop;
end
$$;

-- references of the first customer: seven commercial or personal (five listed), three bank
-- ones (two listed)
insert into clir (clircliparcod, clircod, clirtipo, clircontato, clirfone, clircel, clirlocal, clir_cli_desde, clir_maior_compra, clir_obs)
select 100, d.cod, d.tipo, d.contato, d.fone, d.cel, 'SAO PAULO', d.desde, d.maior, d.obs
  from (values (1, 'C', 'DISTRIBUIDORA ALFA', '1133221100', '', date '2019-02-01', 9800.00, 'PAGA EM DIA'),
               (2, 'C', 'ATACADO BETA', '1133445566', '', date '2020-05-10', 7200.00, ''),
               (3, 'C', 'LATICINIOS SERRA', '1332001122', '', date '2017-08-20', 15300.00, ''),
               (4, 'P', 'JOAO APARECIDO', '1131002000', '11988001122', null, null, 'CONTADOR'),
               (5, 'C', 'FRIGORIFICO CENTRAL', '1134567890', '', date '2021-11-03', 4100.00, ''),
               (6, 'P', 'MARIA DAS GRACAS', '1131003000', '11977002233', null, null, 'VIZINHA'),
               (7, 'C', 'BEBIDAS IPIRANGA', '1135556677', '', date '2022-01-15', 2600.00, '')) d (cod, tipo, contato, fone, cel, desde, maior, obs)
 where exists (select 1 from cli where cliparcod = 100)
on conflict (clircliparcod, clircod) do nothing;

insert into cliban (clibancliparcod, clibanbancod, clibanag, clibancc, clibanfone, clibancontato)
select 100, d.banco, d.ag, d.cc, d.fone, d.contato
  from (values (1, '0001', '55501-2', '1130041111', 'GERENTE ANA'),
               (341, '0350', '77702-3', '1130042222', 'GERENTE BRUNO'),
               (237, '1234', '88803-4', '1130043333', 'GERENTE CARLA')) d (banco, ag, cc, fone, contato)
 where exists (select 1 from cli where cliparcod = 100)
   and exists (select 1 from ban where bancod = d.banco)
   and not exists (select 1 from cliban b where b.clibancliparcod = 100 and b.clibanbancod = d.banco);

-- a reference or two for the next customers
insert into clir (clircliparcod, clircod, clirtipo, clircontato, clirfone, clirlocal)
select c.cliparcod, 10 + k, case k when 1 then 'C' else 'P' end,
       case k when 1 then 'FORNECEDOR REFERENCIA ' else 'CONTATO REFERENCIA ' end || c.cliparcod, '11' || (30000000 + c.cliparcod * 10 + k),
       'SAO PAULO'
  from (select cliparcod from cli where cliparcod between 105 and 114) c
 cross join generate_series(1, 2) k
on conflict (clircliparcod, clircod) do nothing;
