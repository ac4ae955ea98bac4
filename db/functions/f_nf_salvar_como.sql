-- "Salvar como" of the invoice query: a new sales order (a quotation, "AP") for the invoice's
-- party with the invoice's items (one line per product and packaging, quantities summed, the
-- sold price kept), naming the invoice in pvrefnfcod, registered by the given employee. The
-- invoice row is locked while it is read. Columns: the new order (0 when none) and the text.
create or replace function f_nf_salvar_como(p_nfcod integer, p_usuparcod integer, out pedido integer, out mensagem text)
language plpgsql volatile
as $$
declare
    n record;
begin
    select * into n from nf where nfcod = p_nfcod for update;
    if not found then
        pedido := 0;
        mensagem := 'Nota fiscal ' || p_nfcod || ' não encontrada.';
        return;
    end if;
    if not exists (select 1 from nfi where nfinfcod = p_nfcod) then
        pedido := 0;
        mensagem := 'A nota fiscal ' || coalesce(n.nfnum, 0) || ' não tem itens.';
        return;
    end if;
    loop
        pedido := nextval('pv_pvcod_seq');
        exit when not exists (select 1 from pv where pvcod = pedido);
    end loop;
    insert into pv (pvcod, pvempparcod, pvcliparcod, pvrcaparcod, pvplpgcod, pvopnfcod, pvtccod, pvsta, pvvltotal, pvrefnfcod,
                    pvcadusuparcod, pvcadhorario, pvdlanc, pvusuparcodalterando)
    select pedido, n.nfempparcod, n.nfparcod, n.nfrcaparcod, n.nfplpgcod, n.nfopnfcod, n.nftccod, 'AP',
           coalesce((select sum(nfivl) from nfi where nfinfcod = p_nfcod), 0), p_nfcod, p_usuparcod, localtimestamp, localtimestamp, 0;
    insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviqtde, pvivlven, pvivltotal, pvicadusuparcod, pvicadhorario, pviseq)
    select pedido, n.nfempparcod, i.nfiprocod, i.nfiuvecod, sum(i.nfiqtde),
           case when sum(i.nfiqtde) = 0 then 0 else round(sum(i.nfivl) / sum(i.nfiqtde), 6) end, sum(i.nfivl),
           p_usuparcod, localtimestamp, cast(row_number() over (order by min(i.nficod)) as integer)
      from nfi i
     where i.nfinfcod = p_nfcod
     group by i.nfiprocod, i.nfiuvecod;
    mensagem := 'Nota fiscal ' || coalesce(n.nfnum, 0) || ' reaproveitada';
end;
$$;
