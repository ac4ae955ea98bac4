-- The approval window's header values: the state registration flag of the companion
-- shipment invoice, and the freight, insurance and programmed date of both column sets kept
-- equal, as the other pairs of pv are (pv_pares): the one a writer changes wins, and on insert
-- an older value fills a current one left empty.
alter table pv add column if not exists pv_acompanhamento_inscrestadual char(1) not null default 'N';

create or replace function f_pv_pares_valores() returns trigger language plpgsql as $$
begin
    if tg_op = 'INSERT' then
        if coalesce(new.pvvlfrete, 0) = 0 and coalesce(new.pvfrete, 0) <> 0 then new.pvvlfrete := new.pvfrete; end if;
        if coalesce(new.pvvlseguro, 0) = 0 and coalesce(new.pv_seguro, 0) <> 0 then new.pvvlseguro := new.pv_seguro; end if;
        new.pvdtprog := coalesce(new.pvdtprog, new.pvdprog);
    else
        if new.pvfrete is distinct from old.pvfrete and new.pvvlfrete is not distinct from old.pvvlfrete then
            new.pvvlfrete := new.pvfrete;
        end if;
        if new.pv_seguro is distinct from old.pv_seguro and new.pvvlseguro is not distinct from old.pvvlseguro then
            new.pvvlseguro := new.pv_seguro;
        end if;
        if new.pvdprog is distinct from old.pvdprog and new.pvdtprog is not distinct from old.pvdtprog then
            new.pvdtprog := new.pvdprog;
        end if;
    end if;
    new.pvfrete := new.pvvlfrete;
    new.pv_seguro := new.pvvlseguro;
    new.pvdprog := new.pvdtprog;
    return new;
end $$;
drop trigger if exists pv_pares_valores on pv;
create trigger pv_pares_valores before insert or update on pv for each row execute function f_pv_pares_valores();

-- orders already stored: the current value wins unless it is empty
update pv
   set pvvlfrete  = case when coalesce(pvvlfrete, 0) = 0 then coalesce(pvfrete, pvvlfrete) else pvvlfrete end,
       pvvlseguro = case when coalesce(pvvlseguro, 0) = 0 then coalesce(pv_seguro, pvvlseguro) else pvvlseguro end,
       pvdtprog   = coalesce(pvdtprog, pvdprog)
 where pvfrete is distinct from pvvlfrete or pv_seguro is distinct from pvvlseguro or pvdprog is distinct from pvdtprog;
