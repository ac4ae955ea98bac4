-- Demo data of the fiscal printers: two printers registered for company 1 (one per cash desk)
-- and the same serials accepted for its coupons.
do $$
begin
    if not exists (select 1 from emp where empparcod = 1) or exists (select 1 from maq_ecf where maq_ecf_fab = 'BE091010100011200001') then
        return;
    end if;
    insert into maq_ecf (maq_ecf_id, maq_ecf_mod, maq_ecf_fab, maq_ecf_cx, maq_empparcod) values
        (nextval('seq_maq_ecf'), 'MP-4000 TH FI', 'BE091010100011200001', 'CAIXA 01', 1),
        (nextval('seq_maq_ecf'), 'MP-2100 TH FI', 'BE091010100011200002', 'CAIXA 02', 1);
    insert into ecf (ecfempparcod, ecfserie) values (1, 'BE091010100011200001'), (1, 'BE091010100011200002')
    on conflict do nothing;
end;
$$;
