-- Demo data: the recipient of the CT-e authorised in the demo has two invoices of today that no
-- CT-e carries (31803, 31804), each with its goods and its NF-e authorised (key and protocol),
-- so "Adicionar Notas" of a new CT-e for that customer lists them: the invoices of the
-- authorised CT-e stay with it.
do $$
declare
    v_dest integer;
begin
    select t.ctedestparcod into v_dest from cte t
     where t.cteempparcod = 1 and t.ctenum = 3180 and t.cteserie = '1' and t.cteobs = 'AUTORIZADO NA DEMONSTRACAO';
    if v_dest is null or exists (select 1 from nf where nfempparcod = 1 and nfnum in (31803, 31804) and nfserie = '1') then
        return;
    end if;
    insert into nf (nfempparcod, nfparcod, nfopnfcod, nfsta, nfnum, nfserie, nfdtemi, nfdtsai, nfvl, nftipoemissao, nfctecod, nfrcaparcod)
    select 1, v_dest, 5102, 'FT', 31800 + i, '1', current_date, current_date, v, 'P', 0,
           (select c.clircaparcod from cli c where c.cliparcod = v_dest and c.clircaparcod in (select rcaparcod from rca))
      from (values (3, 300.00), (4, 200.00)) as g (i, v);
    -- each bills ten of one product, its whole value (the CT-e reads the predominant product)
    insert into nfi (nfinfcod, nfinfempparcod, nfinfparcod, nfinfnum, nfinfserie, nfiseq, nfiprocod, nfipprocod, nfiuvecod,
                     nfiuvedes, nfiuveun, nfiuvemult, nfipuvecod, nfipuvedes, nfipuveun, nfipuvemult, nfiqtde, nfipqtde,
                     nfivl, nfivt, nfivlunit)
    select f.nfcod, f.nfempparcod, f.nfparcod, f.nfnum, f.nfserie, 1, u.uveprocod, u.uveprocod, u.uvecod,
           u.uvedes, u.uveun, coalesce(nullif(u.uvemult, 0), 1), u.uvecod, u.uvedes, u.uveun, coalesce(nullif(u.uvemult, 0), 1),
           10, 10 * coalesce(nullif(u.uvemult, 0), 1), f.nfvl, f.nfvl, round(f.nfvl / 10, 6)
      from nf f
     cross join (select uveprocod, uvecod, uvedes, uveun, uvemult from uve join est on estprocod = uveprocod and estempparcod = 1
                  where uvedispven = 'S' order by uveprocod, uvecod limit 1) u
     where f.nfempparcod = 1 and f.nfnum in (31803, 31804) and f.nfserie = '1';
    update nf set nfvlpro = nfvl where nfempparcod = 1 and nfnum in (31803, 31804) and nfserie = '1';
    insert into nfe (nfenfcod, nfenfempparcod, nfenfnum, nfenfserie, nfenfparcod)
    select n.nfcod, n.nfempparcod, n.nfnum, n.nfserie, n.nfparcod from nf n
     where n.nfempparcod = 1 and n.nfnum in (31803, 31804) and n.nfserie = '1'
       and not exists (select 1 from nfe where nfenfcod = n.nfcod);
    -- the access key: state, year and month, CNPJ, model 55, series, number, emission type,
    -- code and the modulo-11 check digit (weights 2 to 9 from the right)
    with base as (
        select n.nfcod, n.nfnum,
               e.cuf || to_char(n.nfdtemi, 'YYMM') || e.cnpj || '55001' || lpad(n.nfnum::text, 9, '0') || '1'
               || lpad((10000000 + n.nfcod)::text, 8, '0') as b
          from nf n,
               (select regexp_replace(coalesce(p.parcnpjcpf, ''), '[^0-9]', '', 'g') as cnpj, lpad(u.ufcodibge::text, 2, '0') as cuf
                  from emp m join par p on p.parcod = m.empparcod join mun c on c.muncod = p.parmuncod join uf u on u.ufsigla = c.munufsigla
                 where m.empparcod = 1) e
         where n.nfempparcod = 1 and n.nfnum in (31803, 31804) and n.nfserie = '1' and length(e.cnpj) = 14),
    digito as (
        select b.nfcod, b.nfnum, b.b || (case when s.soma % 11 < 2 then 0 else 11 - s.soma % 11 end)::text as chave
          from base b,
               lateral (select sum(substr(b.b, 43 - k + 1, 1)::integer * (2 + (k - 1) % 8)) as soma from generate_series(1, 43) k) s
         where length(b.b) = 43)
    update nfe set nfechave = 'NFe' || d.chave, nfe_infprot_nprot = '13526' || lpad(d.nfnum::text, 10, '0')
      from digito d
     where d.nfcod = nfenfcod and coalesce(nfechave, '') = '';
end;
$$;
