-- Save-as copy of an order: a new order in quotation ('AP') with the header and every item
-- of the source, pvrefpvcod naming the source, registered by the given user. The source row
-- is locked first, so two users copying it at once make one copy; an order that is already a
-- copy, or already has a live copy, is not copied (code 0 and the reason).
create or replace function f_pedido_salvar_como(p_pvcod integer, p_usuparcod integer,
                                                out pvcod_novo integer, out mensagem text)
language plpgsql volatile
as $$
declare
    v_origem pv%rowtype;
    v_seq    regclass;
    v_copia  integer;
begin
    select * into v_origem from pv where pvcod = p_pvcod for update;
    if not found then
        pvcod_novo := 0;
        mensagem := 'Pedido ' || p_pvcod || ' não encontrado.';
        return;
    end if;
    if coalesce(v_origem.pvrefpvcod, 0) > 0 then
        pvcod_novo := 0;
        mensagem := 'Este pedido já é cópia do pedido ' || v_origem.pvrefpvcod || '.';
        return;
    end if;
    select p.pvcod into v_copia from pv p where p.pvrefpvcod = p_pvcod and p.pvsta <> 'EX' limit 1;
    if v_copia is not null then
        pvcod_novo := 0;
        mensagem := 'Este pedido já foi copiado no pedido ' || v_copia || '.';
        return;
    end if;
    v_seq := coalesce(to_regclass('seq_pv' || v_origem.pvempparcod), 'pv_pvcod_seq'::regclass);
    loop
        pvcod_novo := nextval(v_seq);
        exit when not exists (select 1 from pv where pvcod = pvcod_novo);
    end loop;
    v_origem.pvcod := pvcod_novo;
    v_origem.pvrefpvcod := p_pvcod;
    v_origem.pvsta := 'AP';
    v_origem.pvcarcod := null;
    v_origem.pvcadusuparcod := p_usuparcod;
    v_origem.pvcadhorario := localtimestamp;
    v_origem.pvusuparcodalterando := 0;
    insert into pv select (v_origem).*;
    insert into pvi
    select (jsonb_populate_record(null::pvi, to_jsonb(i) || jsonb_build_object('pvipvcod', pvcod_novo))).*
      from pvi i
     where i.pvipvcod = p_pvcod;
    mensagem := 'Pedido copiado';
end;
$$;
