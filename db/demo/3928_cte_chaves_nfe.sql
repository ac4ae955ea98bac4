-- Demo data: the invoices a CT-e carries have their NF-e: the invoices the CT-e's picker offers
-- (authorised, of MERCADO BOA VISTA) get their 44-digit access keys, the two invoices of the
-- demo CT-e "AA" get their NF-e record, key and protocol, and the CT-e authorised in the demo
-- gets the access key its data makes. Keys: state, year and month of issue, the company's
-- CNPJ, model, series, number, emission type, code and the modulo-11 check digit (weights 2
-- to 9 from the right).
insert into nfe (nfenfcod, nfenfempparcod, nfenfnum, nfenfserie, nfenfparcod)
select n.nfcod, n.nfempparcod, n.nfnum, n.nfserie, n.nfparcod from nf n
 where n.nfempparcod = 1 and n.nfnum in (48801, 48802) and n.nfctecod > 0
   and not exists (select 1 from nfe where nfenfcod = n.nfcod);

create temporary table chave_demo as
select 'NF' as tipo, n.nfcod as codigo,
       e.cuf || to_char(coalesce(n.nfdtemi, current_date), 'YYMM') || e.cnpj || '55' || lpad(coalesce(nullif(trim(n.nfserie), ''), '0'), 3, '0')
       || lpad(n.nfnum::text, 9, '0') || '1' || lpad((10000000 + n.nfcod)::text, 8, '0') as base, n.nfnum as numero
  from nf n join nfe x on x.nfenfcod = n.nfcod,
       (select regexp_replace(coalesce(p.parcnpjcpf, ''), '[^0-9]', '', 'g') as cnpj, lpad(u.ufcodibge::text, 2, '0') as cuf
          from emp m join par p on p.parcod = m.empparcod join mun c on c.muncod = p.parmuncod join uf u on u.ufsigla = c.munufsigla
         where m.empparcod = 1) e
 where length(e.cnpj) = 14 and n.nfempparcod = 1 and n.nfnum in (86001, 86003, 86005, 110001, 48801, 48802) and n.nfsta <> 'EX'
   and coalesce(x.nfechave, '') = ''
union all
-- the CT-e's code drawn from the CT-e's code, as its first generation draws it
select 'CT', t.ctecod,
       e.cuf || to_char(t.ctedtemi, 'YYMM') || e.cnpj || '57' || lpad(coalesce(nullif(trim(t.cteserie), ''), '0'), 3, '0')
       || lpad(t.ctenum::text, 9, '0') || '1'
       || lpad((case when t.ctecod % 100000000 = t.ctenum then (t.ctecod + 50000000) % 100000000 else t.ctecod % 100000000 end)::text, 8, '0'),
       t.ctenum
  from cte t join ctexml x on x.ctexmlctecod = t.ctecod,
       (select regexp_replace(coalesce(p.parcnpjcpf, ''), '[^0-9]', '', 'g') as cnpj, lpad(u.ufcodibge::text, 2, '0') as cuf
          from emp m join par p on p.parcod = m.empparcod join mun c on c.muncod = p.parmuncod join uf u on u.ufsigla = c.munufsigla
         where m.empparcod = 1) e
 where length(e.cnpj) = 14 and t.cteempparcod = 1 and t.ctesta = 'FT' and t.ctedtemi is not null and t.ctenum > 0
   and coalesce(trim(x.ctexml_infprot_nprot), '') <> '' and length(coalesce(x.ctexmlchave, '')) <> 44;

update chave_demo c set base = c.base || (case when s.soma % 11 < 2 then 0 else 11 - s.soma % 11 end)::text
  from (select d.tipo, d.codigo, sum(substr(d.base, length(d.base) - k + 1, 1)::integer * (2 + (k - 1) % 8)) as soma
          from chave_demo d, generate_series(1, 43) k group by d.tipo, d.codigo) s
 where s.tipo = c.tipo and s.codigo = c.codigo and length(c.base) = 43;

update nfe set nfechave = 'NFe' || c.base, nfe_infprot_nprot = coalesce(nullif(trim(nfe_infprot_nprot), ''), '13526' || lpad(c.numero::text, 10, '0'))
  from chave_demo c where c.tipo = 'NF' and c.codigo = nfenfcod and length(c.base) = 44;
update ctexml set ctexmlchave = c.base from chave_demo c where c.tipo = 'CT' and c.codigo = ctexmlctecod and length(c.base) = 44;
drop table if exists chave_demo;
