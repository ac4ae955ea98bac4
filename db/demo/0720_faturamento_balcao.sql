-- Demo data of counter invoicing: the default tax groups of the invoiced products (18 % in the
-- state, 12 % out of it), a TARE-DF rate and the freight retention from SP to the neighbours.
update est set estgtcode = 1 where estempparcod = 1 and estgtcode is null and exists (select 1 from gt where gtcod = 1);
update est set estgtcodi = 2 where estempparcod = 1 and estgtcodi is null and exists (select 1 from gt where gtcod = 2);
insert into freteret (freteret_uforig, freteret_ufdest, freteret_percbc, freteret_aliq)
values ('SP', 'MG', 20, 12), ('SP', 'RJ', 20, 12)
on conflict (freteret_uforig, freteret_ufdest) do nothing;
insert into tare_df (tare_df_item, tare_df_aliq_icms_tare_e, tare_df_aliq_icms_tare_i) values (1, 12, 7) on conflict do nothing;
