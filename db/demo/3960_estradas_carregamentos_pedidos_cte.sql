-- Demo data: the roads of the purchase order, the blind-conference loading, the dispatched
-- loading, the cancellation and the authorised CT-e reach their end.
-- 1. The purchase orders of the goods entry hold the packaging's unit value (the lines were
--    given their totals there), their totals are the sum of their lines, and each has its
--    payment plan and charge type with instalments that add up to the total.
update pci i set pcivl = i.pcivlun
  from pc p
 where p.pccod = i.pcipccod and p.pcempparcod = i.pcipcempparcod and p.pcsta = 'AA'
   and i.pcivlun > 0 and i.pcivl <> i.pcivlun and i.pcivl = i.pcivlun * i.pciqtde;
update pci i set pciprcompra = i.pcivl * i.pciqtde, pciprcompraun = i.pcivlun, pciprbruto = i.pcivl * i.pciqtde
  from pc p
 where p.pccod = i.pcipccod and p.pcempparcod = i.pcipcempparcod and p.pcsta = 'AA'
   and coalesce(i.pciprcompra, 0) <> i.pcivl * i.pciqtde;
update pc p set pcvt = t.total, pcvltotal = t.total, pcvt_prcontabil = t.total
  from (select pcipccod, pcipcempparcod, sum(pcivl * pciqtde) as total from pci group by 1, 2) t
 where t.pcipccod = p.pccod and t.pcipcempparcod = p.pcempparcod and p.pcsta = 'AA' and p.pcvt <> t.total;
-- the plan: the one of the instalments' count and days (30/60 for two), else the negotiated one
update pc p set pcplpgcod = coalesce(
        (select l.plpgcod from plpg l
          where l.plpgnumparc = (select count(*) from pcpg g where g.pcpgpccod = p.pccod and g.pcpgpcempparcod = p.pcempparcod)
            and l.plpgcondicao = (select string_agg(g.pcpgpz::text, ';' order by g.pcpgcod) from pcpg g
                                   where g.pcpgpccod = p.pccod and g.pcpgpcempparcod = p.pcempparcod)
            and l.plpgnegociado = 'N' order by l.plpgcod limit 1),
        (select l.plpgcod from plpg l where l.plpgnegociado = 'S' and l.plpgtipo = 'P' order by l.plpgcod limit 1))
 where p.pcsta = 'AA' and coalesce(p.pcplpgcod, 0) = 0;
update pc p set pctccod = (select min(tccod) from tc)
 where p.pcsta = 'AA' and coalesce(p.pctccod, 0) = 0;
insert into pcpg (pcpgpcempparcod, pcpgpccod, pcpgcod, pcpgtccod, pcpgvl, pcpgdtvenc, pcpgpz, pcpgperc, pcpgdvenc, pcpgvalor)
select p.pcempparcod, p.pccod, 1, p.pctccod, p.pcvt, current_date + 30, 30, 100, current_date + 30, p.pcvt
  from pc p
 where p.pcsta = 'AA' and not exists (select 1 from pcpg g where g.pcpgpccod = p.pccod and g.pcpgpcempparcod = p.pcempparcod);

-- 2. The products of the blind conference's loading invoice with the demo's default tax groups.
update est e set estgtcode = m.estgtcode, estgtcodi = m.estgtcodi
  from (select estgtcode, estgtcodi from est where estempparcod = 1 and estgtcode > 0 and estgtcodi > 0
         order by estprocod limit 1) m
 where e.estempparcod = 1 and e.estprocod in (91341, 91342) and coalesce(e.estgtcode, 0) = 0;

-- 3. The receivable titles of the demo invoices made with their numbers are linked to them, as
--    invoicing links its own: the cancellation finds and cancels them.
update cpr c set cprnfcod = n.nfcod
  from nf n
 where c.cprtipo = 'CRC' and c.cprnfcod is null and n.nfempparcod = c.cprempparcod and n.nfnum = c.cprdocnum
   and n.nfserie = c.cprdocserie and n.nfparcod = c.cprparcod
   and (select count(*) from nf x where x.nfempparcod = c.cprempparcod and x.nfnum = c.cprdocnum
         and x.nfserie = c.cprdocserie and x.nfparcod = c.cprparcod) = 1;

-- 4. Demo invoices written without an issue date take their launch date.
update nf set nfdemi = coalesce(nfdlan, current_date), nfdtemi = coalesce(nfdlan, current_date)
 where nfdemi is null or nfdtemi is null;

-- 5. The CT-e signs with the demonstration certificate, as the NF-e does.
update confcte set confcte_cert_num_serie = (select conf_cert_num_serie from conf where confempparcod = 1)
 where confcteempparcod = 1 and coalesce(trim(confcte_cert_num_serie), '') = ''
   and coalesce(trim((select conf_cert_num_serie from conf where confempparcod = 1)), '') <> '';

-- 6. The CT-e authorised in the demo carries the two invoices of its goods (950,00), each with
--    its NF-e.
do $$
declare
    v_cte record;
begin
    select t.ctecod, t.ctedestparcod into v_cte from cte t
     where t.cteempparcod = 1 and t.ctenum = 3180 and t.cteserie = '1' and t.cteobs = 'AUTORIZADO NA DEMONSTRACAO';
    if v_cte.ctecod is null or exists (select 1 from nf where nfctecod = v_cte.ctecod) then
        return;
    end if;
    -- sold by the customer's representative, as the demo's other invoices
    insert into nf (nfempparcod, nfparcod, nfopnfcod, nfsta, nfnum, nfserie, nfdtemi, nfdtsai, nfvl, nftipoemissao, nfctecod, nfrcaparcod)
    select 1, v_cte.ctedestparcod, 5102, 'FT', 31800 + i, '1', current_date, current_date, v, 'P', v_cte.ctecod,
           (select c.clircaparcod from cli c where c.cliparcod = v_cte.ctedestparcod and c.clircaparcod in (select rcaparcod from rca))
      from (values (1, 450.00), (2, 500.00)) as g (i, v);
    -- each carries the goods it bills (the CT-e's predominant product is read from them)
    insert into nfi (nfinfempparcod, nfinfparcod, nfinfnum, nfinfserie, nfipprocod, nfiuvecod, nfipuveun, nfiqtde, nfivt, nfiseq)
    select 1, v_cte.ctedestparcod, 31800 + g.i, '1', u.uveprocod, u.uvecod, coalesce(u.uveun, 'UN'), 10, g.v, 1
      from (values (1, 450.00), (2, 500.00)) as g (i, v),
           (select uveprocod, uvecod, uveun from uve join est on estprocod = uveprocod and estempparcod = 1
             where uvedispven = 'S' order by uveprocod, uvecod limit 1) u;
end;
$$;

-- 7. The invoices of the dispatched loading and of the CT-e have their NF-e authorised.
insert into nfe (nfenfcod, nfenfempparcod, nfenfnum, nfenfserie, nfenfparcod)
select n.nfcod, n.nfempparcod, n.nfnum, n.nfserie, n.nfparcod from nf n
 where n.nfempparcod = 1 and (n.nfnum in (991401, 991402, 991403) or n.nfnum in (31801, 31802) and n.nfctecod > 0)
   and n.nfserie = '1' and not exists (select 1 from nfe where nfenfcod = n.nfcod);
create temporary table chave_demo_estradas as
select n.nfcod as codigo,
       e.cuf || to_char(coalesce(n.nfdtemi, current_date), 'YYMM') || e.cnpj || '55' || lpad(coalesce(nullif(trim(n.nfserie), ''), '0'), 3, '0')
       || lpad(n.nfnum::text, 9, '0') || '1' || lpad((10000000 + n.nfcod)::text, 8, '0') as base, n.nfnum as numero
  from nf n join nfe x on x.nfenfcod = n.nfcod,
       (select regexp_replace(coalesce(p.parcnpjcpf, ''), '[^0-9]', '', 'g') as cnpj, lpad(u.ufcodibge::text, 2, '0') as cuf
          from emp m join par p on p.parcod = m.empparcod join mun c on c.muncod = p.parmuncod join uf u on u.ufsigla = c.munufsigla
         where m.empparcod = 1) e
 where length(e.cnpj) = 14 and n.nfempparcod = 1 and n.nfserie = '1'
   and (n.nfnum in (991401, 991402, 991403) or n.nfnum in (31801, 31802) and n.nfctecod > 0)
   and coalesce(x.nfechave, '') = '';
update chave_demo_estradas c set base = c.base || (case when s.soma % 11 < 2 then 0 else 11 - s.soma % 11 end)::text
  from (select d.codigo, sum(substr(d.base, length(d.base) - k + 1, 1)::integer * (2 + (k - 1) % 8)) as soma
          from chave_demo_estradas d, generate_series(1, 43) k group by d.codigo) s
 where s.codigo = c.codigo and length(c.base) = 43;
update nfe set nfechave = 'NFe' || c.base, nfe_infprot_nprot = coalesce(nullif(trim(nfe_infprot_nprot), ''), '13526' || lpad(c.numero::text, 10, '0'))
  from chave_demo_estradas c where c.codigo = nfenfcod and length(c.base) = 44;
drop table if exists chave_demo_estradas;
