-- A purchase invoice saved today and not yet updated ("NA"), of the first company's first
-- supplier, with three of the products he delivers: the price suggestion window lists it
-- (period today, price book 1) and the entry update releases it.
do $$
declare
    v_emp integer;
    v_for integer;
    v_nf integer;
    v_num integer;
begin
    select empparcod into v_emp from emp order by empparcod limit 1;
    select forparcod into v_for from forn order by forparcod limit 1;
    if v_emp is null or v_for is null or not exists (select 1 from opnf where opnfcod = 1911) then
        return;
    end if;
    v_nf := nextval('nf_nfcod_seq');
    v_num := 7001;
    insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nftipoemissao, nfespecie, nfmodelo, nfdtemi, nfdtsai,
                    nfcadhorario, nfvlpro, nfvl, nftipofrete)
    values (v_nf, v_emp, v_for, v_num, '1', 1911, 'NA', 'T', 'NF', '01', current_date, current_date, localtimestamp, 0, 0, 'C')
    on conflict do nothing;
    if not found then
        return;
    end if;
    insert into nfi (nfinfcod, nfinfempparcod, nfinfparcod, nfinfnum, nfinfserie, nfiseq, nfiprocod, nfiuvecod, nfiuvedes, nfiuveun, nfiuvemult,
                     nfiqtde, nfivlunit, nfivl, nficustocompra, nficustoreal, nficadhorario)
    select v_nf, v_emp, v_for, v_num, '1', row_number() over (order by f.fpeprocod), f.fpeprocod, u.uvecod, u.uvedes, u.uveun, u.uvemult,
           5, 20, 100, 100, 96.35, localtimestamp
      from fpe f
      join lateral (select uvecod, uvedes, uveun, uvemult from uve where uveprocod = f.fpeprocod and uvedispentr = 'S'
                    order by uvecod limit 1) u on true
     where f.fpeempparcod = v_emp and f.fpeforparcod = v_for
     order by f.fpeprocod
     limit 3;
    update nf set nfvlpro = (select coalesce(sum(nfivl), 0) from nfi where nfinfcod = v_nf),
                  nfvl = (select coalesce(sum(nfivl), 0) from nfi where nfinfcod = v_nf)
     where nfcod = v_nf;
end $$;
