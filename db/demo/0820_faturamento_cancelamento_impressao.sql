-- Demo data of the invoice's life after invoicing: three of the approved orders of company 1
-- invoiced; the first cancelled (its order available again), the second printed, the third
-- still to print with three volumes of its own; a label layout of two labels a row.
insert into confgetiq (confgetiqid, confgetiqdes, confgetiqce) values (1, 'ETIQUETA DE VOLUME - 2 POR LINHA', 2)
on conflict (confgetiqid) do nothing;

do $$
declare
    v_pv integer;
    v_nf integer[] := '{}';
    v_cod integer;
    v_fun integer;
begin
    if not exists (select 1 from emp where empparcod = 1) then
        return;
    end if;
    select coalesce(min(usufunparcod), 0) into v_fun from usu where usufunparcod > 0;
    for v_pv in select pvcod from pv where pvempparcod = 1 and pvsta = 'AA' and pvcarcod is null
                  and pvopnfcod = 5120 order by pvcod limit 3 loop
        select nfcod into v_cod from f_realizar_faturamento(v_fun, 1, v_pv, 0, localtimestamp, localtimestamp, 0, 0, 0);
        if coalesce(v_cod, 0) > 0 then
            v_nf := v_nf || v_cod;
        end if;
    end loop;
    if array_length(v_nf, 1) is distinct from 3 then
        return;
    end if;
    perform f_cancelar_nf(v_nf[1], v_fun, 'Cancelamento de Nota fiscal [v20.10.01.01] - CLIENTE DESISTIU DA COMPRA');
    update pv set pvsta = 'EX' where pvcod = (select nfpvcod from nf where nfcod = v_nf[1]);
    update nfs set nfsdhf = localtimestamp
     from nf where nfcod = v_nf[2] and nfsnfempparcod = nfempparcod and nfsnfparcod = nfparcod
      and nfsnfnum = nfnum and nfsnfserie = nfserie and nfsdhf is null;
    insert into nfs (nfsnfempparcod, nfsnfparcod, nfsnfnum, nfsnfserie, nfsnfsta, nfsdhi, nfsobs, nfsparcod)
    select nfempparcod, nfparcod, nfnum, nfserie, 'IM', localtimestamp, '', v_fun from nf where nfcod = v_nf[2];
    update nf set nfsta = 'IM' where nfcod = v_nf[2];
    update nf set nfvol = 3, nfespecievolume = 'CAIXA', nfpesobruto = 42.5, nfpesoliq = 40 where nfcod = v_nf[3];
end;
$$;
