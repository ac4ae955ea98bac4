-- Tax group of an invoice item (first match wins): the operation's own groups; the group of
-- the customer's tax benefit for the product; the company's special group for the product and
-- the pair of states; the product's rule (f_gt_produto); the stock row's default groups
-- (fiscal coupons "CF": the ECF group, required; manifest operations "MF": their own pair).
-- "Same state" is the company's state equal to the destination state. Null when nothing
-- gives a group.
create or replace function f_fat_grupo_item(p_empresa integer, p_produto integer, p_cliente integer,
                                            p_opnf integer, p_ufdest text)
returns integer
language plpgsql stable
-- kept plans: its statements reach their rows by key, so one plan a session serves every call
set plan_cache_mode = force_generic_plan
as $$
declare
    o record;
    v_uforig text;
    v_mesma boolean;
    v_gt integer;
    e record;
begin
    select * into o from opnf where opnfcod = p_opnf;
    select upper(m.munufsigla) into v_uforig from par left join mun m on m.muncod = par.parmuncod where par.parcod = p_empresa;
    v_mesma := coalesce(v_uforig, '') = coalesce(upper(p_ufdest), '');
    if coalesce(o.opnfgt, 'N') = 'S' then
        v_gt := case when v_mesma then o.opnfgtcode else o.opnfgtcodi end;
        if coalesce(v_gt, 0) > 0 then return v_gt; end if;
    end if;
    select case when v_mesma then b.ben_trib_gtest else b.ben_trib_gtinter end into v_gt
      from ben_trib b join cli c on c.cliparcod = p_cliente
     where b.ben_trib_pro_id = p_produto and b.ben_trib_ben_id::text = c.clibeneficio
     order by b.ben_trib_id limit 1;
    if coalesce(v_gt, 0) > 0 then return v_gt; end if;
    select estgtgtcod into v_gt from estgt
     where estgtestempparcod = p_empresa and estgtestprocod = p_produto
       and estgtufsiglaorig = coalesce(v_uforig, '') and estgtufsigladest = coalesce(upper(p_ufdest), '');
    if coalesce(v_gt, 0) > 0 then return v_gt; end if;
    v_gt := f_gt_produto(p_empresa, p_produto, p_ufdest);
    if coalesce(v_gt, 0) > 0 then return v_gt; end if;
    select * into e from est where estempparcod = p_empresa and estprocod = p_produto;
    if coalesce(o.opnftopnfcod, '') = 'MF' then
        v_gt := case when v_mesma then e.estgtcodme else e.estgtcodmi end;
    elsif coalesce(o.opnfesp, '') = 'CF' then
        v_gt := e.estgtcodecf;
        if coalesce(v_gt, 0) = 0 then
            raise exception 'É necessário configurar um grupo de tributação ECF para o produto: %', p_produto;
        end if;
    else
        v_gt := case when v_mesma then e.estgtcode else e.estgtcodi end;
    end if;
    return nullif(v_gt, 0);
end;
$$;
