-- Demo data of order invoicing and manifest invoices: the shipment operation 270 ("AC") on the
-- series of layout 1, a customer's own payment condition (10;40 with 5 extension days) for the
-- demo sale plan, and two manifest invoices of company 1 (within the state and to another
-- state) with their "IM" history rows.
insert into topnf (topnfcod) values ('AC') on conflict do nothing;
insert into opnf (opnfcod, opnfdes, opnfnat, opnftopnfcod, opnfsta, opnfesp, opnfcpr, opnfcfopcode, opnfcfopcodi,
                  opnfcfopcodincontricms, opnfgtcode, opnfgtcodi)
values (270, 'SIMPLES REMESSA', 'S', 'AC', 'G', 'NF', 'N', 5949, 6949, 6949, null, null)
on conflict (opnfcod) do nothing;
insert into opnf (opnfcod, opnfdes, opnfnat, opnfsta, opnfesp, opnfcpr)
values (212, 'VENDA FORA DO ESTABELECIMENTO', 'S', 'G', 'NF', 'N')
on conflict (opnfcod) do nothing;
insert into eol (eolempparcod, eolopnfcod, eollaycod)
select empparcod, 270, 1 from emp where empparcod = 1 and exists (select 1 from el where elempparcod = 1 and ellaycod = 1)
on conflict (eolempparcod, eolopnfcod) do nothing;
insert into clipp (clippcliparcod, clippppcod, clipptipo, clippparc, clippprorrog)
select c.cliparcod, p.plpgcod, 1, '10;40', 5
  from (select cliparcod from cli order by cliparcod limit 1) c
  cross join (select plpgcod from plpg where plpgcondicao <> '' order by plpgcod limit 1) p
on conflict (clippcliparcod, clippppcod) do update set clipptipo = 1, clippparc = '10;40', clippprorrog = 5;

insert into par (parcod, pardes) values (2, 'VENDA FORA DO ESTADO') on conflict (parcod) do nothing;
do $$
declare
    v_pro integer;
    v_uve integer;
    v_nf integer;
    v_parte integer;
    v_num integer := 9001;
begin
    select e.estprocod, u.uvecod into v_pro, v_uve
      from est e join uve u on u.uveprocod = e.estprocod
     where e.estempparcod = 1 and e.estgtcode is not null and e.estgtcodi is not null
     order by e.estprocod, u.uvecod limit 1;
    if v_pro is null or not exists (select 1 from par where parcod = 1) then
        return;
    end if;
    foreach v_parte in array array[1, 2] loop
        if exists (select 1 from nf where nfempparcod = 1 and nfparcod = v_parte and nfnum = v_num and nfserie = '3') then
            continue;
        end if;
        insert into nf (nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfopnfcod, nfespecie, nftipofrete, nfdtemi, nfdtsai,
                        nfcadhorario, nfvlpro, nfbcicms, nfvlicms, nfvl)
        values (1, v_parte, v_num, '3', 'IM', 212, 'NF', 'C', current_date - 2, current_date - 2, localtimestamp,
                35.00, 35.00, case when v_parte = 1 then 6.30 else 4.20 end, 35.00)
        returning nfcod into v_nf;
        insert into nfi (nfinfcod, nfinfempparcod, nfinfparcod, nfinfnum, nfinfserie, nfiseq, nfippcod, nfiprocod, nfiuvecod,
                         nfiqtde, nfivl, nficfopcod, nfigtcod, nfibcicms, nfialiqicms, nfivlicms)
        values (v_nf, 1, v_parte, v_num, '3', 1, 0, v_pro, v_uve, 10, 35.00, case when v_parte = 1 then 5104 else 6104 end,
                (select case when v_parte = 1 then estgtcode else estgtcodi end from est where estempparcod = 1 and estprocod = v_pro),
                35.00, case when v_parte = 1 then 18 else 12 end, case when v_parte = 1 then 6.30 else 4.20 end);
        insert into nfs (nfsnfempparcod, nfsnfparcod, nfsnfnum, nfsnfserie, nfsnfsta, nfsdhi)
        values (1, v_parte, v_num, '3', 'IM', now());
    end loop;
end $$;
